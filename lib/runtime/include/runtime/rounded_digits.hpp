// The significant digits of a real rounded exactly, for the free-form doubles
// and the scientific fields.
#pragma once

namespace rt::digits {

// The first `count` significant digits (1 <= count <= 19) of the positive
// finite value a, rounded to nearest from its exact binary value, an exact half
// to the even digit, as characters at `out` (count bytes). Returns the decimal
// exponent of the first digit after rounding (9.9996 to four digits gives
// "1000" and 1). The digits are those of std::to_chars in scientific form with
// precision count - 1.
int rounded_digits(double a, int count, char* out);
int rounded_digits(float a, int count, char* out);

}  // namespace rt::digits
