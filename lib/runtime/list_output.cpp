// Free-form writing.
//
// Notation: `a` is the magnitude of the value being written, `k` the decimal
// exponent of its first significant digit after rounding, `digits` the rounded
// significant digits as one integer (9 of them for a single value).
//
// rupgeom writes twelve single values per station and segment on its trace
// lines, so the single form avoids the general (and several times slower)
// exact conversion of std::to_chars with a precision: one double product
// a * 10^(8-k) carries the nine digits with an error below 2E-7 units of the
// last digit, which decides the rounding except within 1E-6 of a half; those
// rare values (exact halves among them) take the exact conversion.
#include "runtime/list_output.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rt {
namespace {

// Room for the longest form: "-" and 16 digits, the point, and "E+308".
constexpr std::size_t number_room = 32;

// 10^0 to 10^60; literals are converted exactly rounded, so the powers up to
// 10^22 are exact and the others are within half a unit in the last place.
constexpr std::array<double, 61> powers_of_ten = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12,
    1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
    1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38,
    1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51,
    1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59, 1e60};

// Significant digits of a value rounded to nearest (an exact half to the even
// digit) from its exact binary value.
struct rounded_digits {
  char digits[17];  // the significant digits, not terminated
  int count;        // how many: 9 for a single value, 16 for a double
  int k;            // decimal exponent of the first digit
};

// The exact conversion: std::to_chars in scientific form, taken apart.
template <typename real>
rounded_digits exact_digits(real a, int count) {
  char buf[number_room + 8];
  const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, count - 1);
  rounded_digits r{};
  r.count = count;
  const char* p = buf;
  int n = 0;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p != '.') r.digits[n++] = *p;
  }
  int k = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, k);
  r.k = k;
  return r;
}

void put_digits(char* out, std::uint32_t n, int count) {
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
}

// Nine significant digits of a positive finite single value.
rounded_digits nine_digits(float a) {
  int e2 = 0;
  std::frexp(a, &e2);  // a lies in [2^(e2-1), 2^e2)
  // floor(log10 a) is this estimate or the next integer above it.
  int k = static_cast<int>(std::floor(static_cast<double>(e2 - 1) * 0.30102999566398120));
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int j = 8 - k;  // scale so that the nine digits stand before the point
    if (j > 60 || j < -60) break;
    const double y = j >= 0 ? static_cast<double>(a) * powers_of_ten[static_cast<std::size_t>(j)]
                            : static_cast<double>(a) / powers_of_ten[static_cast<std::size_t>(-j)];
    if (y < 1e8) {
      --k;
      continue;
    }
    if (y >= 1e9) {
      ++k;
      continue;
    }
    const double whole = std::floor(y);
    const double fraction = y - whole;  // exact: y and whole are within a factor 2
    if (std::fabs(fraction - 0.5) < 1e-6) break;
    auto n = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1U : 0U);
    if (n == 1000000000U) {  // rounding carried into a tenth digit
      n = 100000000U;
      ++k;
    }
    rounded_digits r{};
    r.count = 9;
    r.k = k;
    put_digits(r.digits, n, 9);
    return r;
  }
  return exact_digits(a, 9);
}

// The exponent part: E, sign, two digits; sign and three digits from 100 up.
char* put_exponent(char* out, int k) {
  const int m = k < 0 ? -k : k;
  if (m < 100) *out++ = 'E';
  *out++ = k < 0 ? '-' : '+';
  if (m >= 100) *out++ = static_cast<char>('0' + m / 100);
  *out++ = static_cast<char>('0' + m / 10 % 10);
  *out++ = static_cast<char>('0' + m % 10);
  return out;
}

// NaN and the infinities; nullptr for a finite value.
char* put_special(char* out, bool is_nan, bool is_inf, bool negative) {
  if (!is_nan && !is_inf) return nullptr;
  if (negative) *out++ = '-';
  std::memcpy(out, is_nan ? "NaN" : "Inf", 3);
  return out + 3;
}

// Lays out rounded digits in fixed-point form (`fixed`) or exponent form.
char* put_rounded(char* out, const rounded_digits& r, bool fixed) {
  if (!fixed) {
    *out++ = r.digits[0];
    *out++ = '.';
    std::memcpy(out, r.digits + 1, static_cast<std::size_t>(r.count - 1));
    return put_exponent(out + r.count - 1, r.k);
  }
  if (r.k < 0) {  // only k = -1 occurs in the fixed-point range
    *out++ = '0';
    *out++ = '.';
    for (int i = r.k; i < -1; ++i) *out++ = '0';
    std::memcpy(out, r.digits, static_cast<std::size_t>(r.count));
    return out + r.count;
  }
  const int before = r.k + 1;  // digits before the point; at most r.count here
  std::memcpy(out, r.digits, static_cast<std::size_t>(before));
  out += before;
  *out++ = '.';
  std::memcpy(out, r.digits + before, static_cast<std::size_t>(r.count - before));
  return out + (r.count - before);
}

char* put_zero(char* out, bool negative, int decimals) {
  if (negative) *out++ = '-';
  *out++ = '0';
  *out++ = '.';
  std::memset(out, '0', static_cast<std::size_t>(decimals));
  out += decimals;
  return put_exponent(out, 0);
}

// The free-form single value into `out`; returns the end.
char* put_list_real(char* out, float v) {
  const bool negative = std::signbit(v);
  if (char* end = put_special(out, std::isnan(v), std::isinf(v), negative)) return end;
  const float a = std::fabs(v);
  // A negative zero keeps its sign, as every other value with the sign bit set.
  if (a == 0.0F) return put_zero(out, negative, 8);
  if (negative) *out++ = '-';
  // The range test is on the single value itself: 0.1F lies a little above 0.1.
  return put_rounded(out, nine_digits(a), a >= 0.1F && a < 1e9F);
}

char* put_list_real(char* out, double v) {
  const bool negative = std::signbit(v);
  if (char* end = put_special(out, std::isnan(v), std::isinf(v), negative)) return end;
  const double a = std::fabs(v);
  if (a == 0.0) return put_zero(out, negative, 15);
  if (negative) *out++ = '-';
  return put_rounded(out, exact_digits(a, 16), a >= 0.1 && a < 1e16);
}

template <typename real>
std::string list_real_text(real v) {
  char buf[number_room];
  return std::string(buf, put_list_real(buf, v));
}

}  // namespace

std::string list_real(float v) { return list_real_text(v); }
std::string list_real(double v) { return list_real_text(v); }

void list_line::before_number() {
  // The trace lines of rupgeom run to some 80 characters: one allocation.
  if (line_.capacity() < 96) line_.reserve(96);
  if (last_ == last_item::number || last_ == last_item::text) line_ += ' ';
}

list_line& list_line::text(std::string_view t) {
  if (last_ == last_item::number) line_ += ' ';
  line_ += t;
  last_ = last_item::text;
  return *this;
}

list_line& list_line::num(int v) {
  before_number();
  char buf[number_room];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  line_.append(buf, res.ptr);
  last_ = last_item::number;
  return *this;
}

list_line& list_line::num(float v) {
  before_number();
  char buf[number_room];
  line_.append(buf, put_list_real(buf, v));
  last_ = last_item::number;
  return *this;
}

list_line& list_line::num(double v) {
  before_number();
  char buf[number_room];
  line_.append(buf, put_list_real(buf, v));
  last_ = last_item::number;
  return *this;
}

}  // namespace rt
