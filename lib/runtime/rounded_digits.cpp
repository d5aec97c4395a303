// Exactly rounded significant digits in integer arithmetic.
//
// Notation: the value is a = m * 2^e with an odd integer m, `count` the digits
// wanted, k the decimal exponent of the first digit and s = count - 1 - k the
// scale, so that the digits are a * 10^s rounded to an integer.
//
// twopoint writes four double point values and four scientific fields per pair;
// std::to_chars with a precision takes the general (slow) route for each. Here
// a * 10^s is the fraction m * 10^s / 2^-e, or m * 2^e / 10^-s, of 128-bit
// integers: the quotient is the digits and the remainder decides the rounding,
// halves included, without error. Values whose fraction does not fit in 128
// bits (below 1E-4 or above 1E22 or so for sixteen digits) take std::to_chars.
#include "runtime/rounded_digits.hpp"

#include "runtime/decimal_digits.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace rt::digits {
namespace {

using u128 = unsigned __int128;

// 10^0 to 10^38, all below 2^127.
constexpr std::array<u128, 39> powers_of_ten = [] {
  std::array<u128, 39> t{};
  u128 p = 1;
  for (auto& x : t) {
    x = p;
    p *= 10U;
  }
  return t;
}();

int width(std::uint64_t x) { return static_cast<int>(std::bit_width(x)); }

int width(u128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 64 + width(high) : width(static_cast<std::uint64_t>(x));
}

// Where the part of a * 10^s after its integer part lies against one half.
enum class rest { below_half, half, above_half };

// The integer part q of m * 2^e * 10^s and the place of the rest; false when
// the fraction does not fit in 128 bits.
bool scaled(std::uint64_t m, int e, int s, u128& q, rest& r) {
  u128 num = m;
  u128 den = 1;
  if (s >= 0) {
    if (s <= 19) {  // m * 10^s < 2^53 * 2^64
      num = static_cast<u128>(m) * static_cast<std::uint64_t>(powers_of_ten[static_cast<std::size_t>(s)]);
    } else {
      if (s > 38) return false;
      const u128 p = powers_of_ten[static_cast<std::size_t>(s)];
      if (width(m) + width(p) > 128) return false;
      num *= p;
    }
  } else {
    if (s < -38) return false;
    den = powers_of_ten[static_cast<std::size_t>(-s)];
  }
  if (e >= 0) {
    if (width(num) + e > 128) return false;
    num <<= e;
  } else if (s >= 0) {
    // A power of two below: the quotient and the rest are bits of num.
    const int shift = -e;
    if (shift >= 128) return false;
    q = num >> shift;
    const u128 low = num - (q << shift);
    const u128 half = static_cast<u128>(1) << (shift - 1);
    r = low < half ? rest::below_half : (low == half ? rest::half : rest::above_half);
    return true;
  } else {
    if (width(den) - e > 127) return false;  // twice the rest stays below 2^128
    den <<= -e;
  }
  q = num / den;
  const u128 twice = 2U * (num - q * den);
  r = twice < den ? rest::below_half : (twice == den ? rest::half : rest::above_half);
  return true;
}

// The rounded digits of m * 2^e (m > 0) as the integer n, 10^(count-1) <= n <
// 10^count, and their k; false when the fraction does not fit.
bool quick_digits(std::uint64_t m, int e, int count, std::uint64_t& n, int& k) {
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  e += zeros;
  const int e2 = width(m) - 1 + e;  // a lies in [2^e2, 2^(e2+1))
  // floor(e2 * log10(2)): floor(log10 a) is this or the next integer above it.
  k = (e2 * 78913) >> 18;
  const u128 lowest = powers_of_ten[static_cast<std::size_t>(count - 1)];
  const u128 beyond = powers_of_ten[static_cast<std::size_t>(count)];
  u128 q = 0;
  rest r = rest::below_half;
  if (!scaled(m, e, count - 1 - k, q, r)) return false;
  if (q >= beyond) {
    ++k;
    if (!scaled(m, e, count - 1 - k, q, r)) return false;
  }
  if (q < lowest || q >= beyond) return false;  // a scale this route did not foresee
  auto v = static_cast<std::uint64_t>(q);
  if (r == rest::above_half || (r == rest::half && (v & 1U) != 0U)) ++v;
  if (v == static_cast<std::uint64_t>(beyond)) {  // rounding carried into a further digit
    v = static_cast<std::uint64_t>(lowest);
    ++k;
  }
  n = v;
  return true;
}

// The count digits of n, with leading zeros, at out.
void put_digits(char* out, std::uint64_t n, int count) {
  char* p = out + count;
  while (p - out >= 2) {
    p -= 2;
    put_pair(p, static_cast<std::uint32_t>(n % 100U));
    n /= 100U;
  }
  if (p != out) *--p = static_cast<char>('0' + n);
}

// The general route: std::to_chars in scientific form.
template <typename real>
int to_chars_digits(real a, int count, char* out) {
  char buf[48];  // "d.", 18 digits, "e-324"
  const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, count - 1);
  out[0] = buf[0];
  std::memcpy(out + 1, buf + 2, static_cast<std::size_t>(count - 1));  // after "d."
  const char* e = buf + (count > 1 ? 1 + count : 1);                    // at 'e'
  int k = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, k);
  return k;
}

}  // namespace

int rounded_digits(double a, int count, char* out) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto biased = static_cast<int>(bits >> 52);  // a is positive
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1U);
  const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int e = (biased == 0 ? 1 : biased) - 1075;
  std::uint64_t n = 0;
  int k = 0;
  if (!quick_digits(m, e, count, n, k)) return to_chars_digits(a, count, out);
  put_digits(out, n, count);
  return k;
}

int rounded_digits(float a, int count, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(a);
  const auto biased = static_cast<int>(bits >> 23);  // a is positive
  const std::uint32_t fraction = bits & ((std::uint32_t{1} << 23) - 1U);
  const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint32_t{1} << 23;
  const int e = (biased == 0 ? 1 : biased) - 150;
  std::uint64_t n = 0;
  int k = 0;
  if (!quick_digits(m, e, count, n, k)) return to_chars_digits(a, count, out);
  put_digits(out, n, count);
  return k;
}

}  // namespace rt::digits
