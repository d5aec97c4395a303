#include "runtime/elementary.hpp"

#include <cmath>
#include <string>

#include "runtime/failure.hpp"
#include "runtime/precision.hpp"

namespace rt {
namespace {

// Largest argument magnitude for which sine and cosine are defined here.
constexpr double trig_argument_limit = 823000.0;

void check_trig(double x, const char* name, rt::code_location where) {
  if (std::fabs(x) >= trig_argument_limit) {
    fail(severity::domain, std::string("argument of ") + name + " has magnitude 823000 or more", where);
  }
}

void check_sqrt(double x, rt::code_location where) {
  if (x < 0.0) fail_sqrt(where);
}

void check_atan2(double y, double x, rt::code_location where) {
  if (y == 0.0 && x == 0.0) fail(severity::domain, "arc tangent of (0, 0)", where);
}

// A zero of either sign counts as +0 for the two-argument arc tangent.
double unsigned_zero(double v) { return v == 0.0 ? 0.0 : v; }

}  // namespace

float sin_s(float x, rt::code_location where) {
  check_trig(double(x), "sin", where);
  return sp(std::sin(double(x)));
}

float cos_s(float x, rt::code_location where) {
  check_trig(double(x), "cos", where);
  return sp(std::cos(double(x)));
}

void fail_sqrt(rt::code_location where) { fail(severity::domain, "square root of a negative number", where); }

float atan_s(float x) { return sp(std::atan(double(x))); }

double tan_d(float x) { return std::tan(double(x)); }

double atan2_d(float y, float x, rt::code_location where) {
  return atan2_dp(double(y), double(x), where);
}

double sin_dp(double x, rt::code_location where) {
  check_trig(double(x), "sin", where);
  return std::sin(x);
}

double cos_dp(double x, rt::code_location where) {
  check_trig(double(x), "cos", where);
  return std::cos(x);
}

double sqrt_dp(double x, rt::code_location where) {
  check_sqrt(double(x), where);
  return std::sqrt(x);
}

double tan_dp(double x) { return std::tan(x); }

double atan_dp(double x) { return std::atan(x); }

double atan2_dp(double y, double x, rt::code_location where) {
  check_atan2(y, x, where);
  return std::atan2(unsigned_zero(y), unsigned_zero(x));
}

}  // namespace rt
