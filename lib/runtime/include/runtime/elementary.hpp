// Checked elementary functions, with the suite's precision rule (precision.hpp).
//
// An argument outside a function's domain is an unhandled failure of severity 8
// (failure.hpp): square root of a negative number, arc tangent of (0, 0), sine or
// cosine of an argument whose magnitude is 823000 or more (infinities included).
// A NaN argument is inside every domain and gives a NaN.
//
// The call site is recorded for the failure report through the defaulted
// source_location argument.
#pragma once

#include <cmath>

#include "runtime/code_location.hpp"
#include "runtime/precision.hpp"

namespace rt {

// Single-precision argument, single-precision result.
float sin_s(float x, rt::code_location where = rt::code_location::current());
float cos_s(float x, rt::code_location where = rt::code_location::current());
// (inline: the fault distances take several square roots per station and segment)
inline float sqrt_s(float x, rt::code_location where = rt::code_location::current());
float atan_s(float x);

// Single-precision argument(s), unrounded double-precision result.
// atan2_d(y, x): the angle of the point (x, y) from -pi to pi; a zero argument of
// either sign counts as +0, so a zero y with a negative x gives +pi.
double tan_d(float x);
double atan2_d(float y, float x, rt::code_location where = rt::code_location::current());

// Double-precision twins (arguments and results double), same domain rules.
double sin_dp(double x, rt::code_location where = rt::code_location::current());
double cos_dp(double x, rt::code_location where = rt::code_location::current());
double sqrt_dp(double x, rt::code_location where = rt::code_location::current());
double tan_dp(double x);
double atan_dp(double x);
double atan2_dp(double y, double x, rt::code_location where = rt::code_location::current());

// Length of the vector (a, b), single precision: the squares and their sum in
// double from the double components, the sum rounded once to single, then its
// single square root (sqrt_s). A caller widens single values, or forms their
// difference in double, before the call. Inline for the same reason as sqrt_s.
inline float hypot_s(double a, double b, rt::code_location where = rt::code_location::current());

// The failure of a square root of a negative number.
[[noreturn]] void fail_sqrt(rt::code_location where);

inline float sqrt_s(float x, rt::code_location where) {
  if (double(x) < 0.0) fail_sqrt(where);
  return sp(std::sqrt(double(x)));
}

inline float hypot_s(double a, double b, rt::code_location where) { return sqrt_s(sp(a * a + b * b), where); }

}  // namespace rt
