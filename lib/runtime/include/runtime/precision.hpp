// The arithmetic rule of the suite, in one place.
//
// Every value a user sees is stored in single precision (float). Inside one
// assignment the operations are carried out in double precision from the stored
// operands, and the result is rounded once, to nearest, when it is stored:
//
//     alatr = sp(double(alat) * double(dtor));
//
// Every single-precision operand of such an expression is widened explicitly
// (the build flags -Wdouble-promotion and -Wconversion catch a forgotten one).
//
// Elementary functions of a single-precision argument (elementary.hpp): sine,
// cosine, square root and the one-argument arc tangent return a result rounded
// to single precision; the tangent and the two-argument arc tangent return a
// double-precision result that enters the rest of its expression unrounded.
#pragma once

namespace rt {

// Round a double-precision result to single precision (to nearest) for storage.
[[nodiscard]] constexpr float sp(double x) noexcept { return static_cast<float>(x); }

}  // namespace rt
