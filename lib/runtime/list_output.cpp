// Free-form writing.
//
// Notation: `a` is the magnitude of the value being written, `k` the decimal
// exponent of its first significant digit after rounding, `digits` the rounded
// significant digits as characters (9 for a single value, 16 for a double).
//
// rupgeom writes three single values per station and segment on its trace
// lines (rx_jb, ry0_nga, rx_nga; the segment's bounds are formed once per
// segment), millions in a long run, so the single form avoids the general (and several times slower)
// exact conversion of std::to_chars with a precision: one double product
// a * 10^(8-k) carries the nine digits with an error below 2E-7 units of the
// last digit, which decides the rounding except within 1E-6 of a half; those
// rare values (exact halves among them) take the exact route of
// digits::rounded_digits, which gives the sixteen digits of a double too.
#include "runtime/list_output.hpp"

#include "runtime/decimal_digits.hpp"
#include "runtime/rounded_digits.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rt {
namespace {

// Room for the longest form ("-", 16 digits, the point, "E+308") and for the
// fixed-length copies of put_rounded.
constexpr std::size_t number_room_size = 48;

// 10^0 to 10^60; literals are converted exactly rounded, so the powers up to
// 10^22 are exact and the others are within half a unit in the last place.
constexpr std::array<double, 61> powers_of_ten = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12,
    1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25,
    1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38,
    1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51,
    1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59, 1e60};

using rt::digits::put_pair;

// Nine significant digits of a positive finite single value into `text`;
// returns k.
inline int nine_digits(float a, digits::nine_text& text) {
  const auto bits = std::bit_cast<std::uint32_t>(a);
  const int biased = static_cast<int>(bits >> 23);  // a is positive
  if (biased != 0) {                                // the subnormal values go the exact way
    const int e2 = biased - 127;                    // a lies in [2^e2, 2^(e2+1))
    // floor(e2 * log10(2)): floor(log10 a) is this or the next integer above it.
    int k = (e2 * 78913) >> 18;
    double y = 0.0;
    const int j = 8 - k;  // the scale that puts nine digits before the point
    if (j >= 1) {
      // Both scales at once, and the right one chosen without a branch: which
      // of the two it is varies from value to value.
      const double y_k = static_cast<double>(a) * powers_of_ten[static_cast<std::size_t>(j)];
      const double y_next = static_cast<double>(a) * powers_of_ten[static_cast<std::size_t>(j - 1)];
      const bool next = y_k >= 1e9;
      y = next ? y_next : y_k;
      k += next ? 1 : 0;
    } else {
      y = static_cast<double>(a) / powers_of_ten[static_cast<std::size_t>(-j)];
      if (y >= 1e9) {
        ++k;
        y = static_cast<double>(a) / powers_of_ten[static_cast<std::size_t>(1 - j)];
      }
    }
    // A product rounded onto a boundary leaves y outside nine digits: the
    // exact way decides.
    if (y >= 1e8 && y < 1e9) {
      const auto whole = static_cast<std::uint32_t>(y);
      const double fraction = y - static_cast<double>(whole);  // exact
      if (!(std::fabs(fraction - 0.5) < 1e-6)) {
        std::uint32_t n = whole + (fraction > 0.5 ? 1U : 0U);
        if (n == 1000000000U) {  // rounding carried into a tenth digit
          n = 100000000U;
          ++k;
        }
        text = digits::nine(n);
        return k;
      }
    }
  }
  char exact[32];
  const int k = digits::rounded_digits(a, 9, exact);
  text.first = exact[0];
  std::memcpy(&text.rest, exact + 1, 8);
  return k;
}

using rt::digits::put_exponent;

// NaN and the infinities; nullptr for a finite value.
char* put_not_finite(char* out, bool is_nan, bool is_inf, bool negative) {
  if (!is_nan && !is_inf) return nullptr;
  if (negative) *out++ = '-';
  std::memcpy(out, is_nan ? "NaN" : "Inf", 3);
  return out + 3;
}

// Lays out `count` rounded digits with exponent k in fixed-point form (`fixed`,
// where -1 <= k < count) or exponent form. `digits` has room for 16 bytes
// beyond its digits and `out` for 16 beyond the form, so that every copy has a
// fixed length.
inline char* put_rounded(char* out, const char* digits, int count, int k, bool fixed) {
  if (!fixed) {
    out[0] = digits[0];
    out[1] = '.';
    std::memcpy(out + 2, digits + 1, 16);
    return put_exponent(out + 1 + count, k);
  }
  if (k < 0) {
    out[0] = '0';
    out[1] = '.';
    std::memcpy(out + 2, digits, 16);
    return out + 2 + count;
  }
  const int before = k + 1;  // digits before the point
  std::memcpy(out, digits, 16);
  out[before] = '.';
  std::memcpy(out + before + 1, digits + before, 16);
  return out + 1 + count;
}

// The same for the nine digits of a single value, each part stored at once.
inline char* put_nine_rounded(char* out, const digits::nine_text& t, int k, bool fixed) {
  if (!fixed) {
    out[0] = t.first;
    out[1] = '.';
    digits::store_word(out + 2, t.rest);
    return put_exponent(out + 10, k);
  }
  if (k < 0) {
    out[0] = '0';
    out[1] = '.';
    out[2] = t.first;
    digits::store_word(out + 3, t.rest);
    return out + 11;
  }
  // k from 0 to 8: the first k + 1 digits, the point, the other 8 - k.
  out[0] = t.first;
  digits::store_word(out + 1, t.rest);
  if (k < 8) digits::store_word(out + k + 2, digits::drop_leading_bytes(t.rest, k));
  out[k + 1] = '.';
  return out + 10;
}

char* put_zero(char* out, bool negative, int decimals) {
  if (negative) *out++ = '-';
  *out++ = '0';
  *out++ = '.';
  std::memset(out, '0', static_cast<std::size_t>(decimals));
  out += decimals;
  return put_exponent(out, 0);
}

// The free-form single value into `out` (number_room_size bytes); returns the end.
char* put_list_real(char* out, float v) {
  const bool negative = std::signbit(v);
  if (char* end = put_not_finite(out, std::isnan(v), std::isinf(v), negative)) return end;
  const float a = std::fabs(v);
  // A negative zero keeps its sign, as every other value with the sign bit set.
  if (a == 0.0F) return put_zero(out, negative, 8);
  if (negative) *out++ = '-';
  digits::nine_text text{};
  const int k = nine_digits(a, text);
  // The range test is on the single value itself: 0.1F lies a little above 0.1.
  return put_nine_rounded(out, text, k, a >= 0.1F && a < 1e9F);
}

char* put_list_real(char* out, double v) {
  const bool negative = std::signbit(v);
  if (char* end = put_not_finite(out, std::isnan(v), std::isinf(v), negative)) return end;
  const double a = std::fabs(v);
  if (a == 0.0) return put_zero(out, negative, 15);
  if (negative) *out++ = '-';
  char digits[32];
  const int k = digits::rounded_digits(a, 16, digits);
  return put_rounded(out, digits, 16, k, a >= 0.1 && a < 1e16);
}

template <typename real>
std::string list_real_text(real v) {
  char buf[number_room_size];
  return std::string(buf, put_list_real(buf, v));
}

}  // namespace

std::string list_real(float v) { return list_real_text(v); }
std::string list_real(double v) { return list_real_text(v); }

const std::string& list_line::str() const {
  line_.resize(length_);  // the scratch room beyond the last item
  return line_;
}

list_line& list_line::clear() {
  line_[0] = ' ';  // the scratch room stays
  length_ = 1;
  last_ = last_item::none;
  return *this;
}

void list_line::grow(std::size_t end) {
  // The trace lines of rupgeom run to some 70 characters: with the scratch
  // room of their last number, one allocation.
  line_.resize(std::max({end, 2 * line_.size(), std::size_t{128}}));
}

list_line& list_line::text(std::string_view t) {
  const std::size_t separator = last_ == last_item::number ? 1U : 0U;
  const std::size_t end = length_ + separator + t.size();
  if (line_.size() < end) grow(end);
  char* p = line_.data() + length_;
  if (separator != 0U) *p++ = ' ';
  if (!t.empty()) std::memcpy(p, t.data(), t.size());
  length_ = end;
  last_ = last_item::text;
  return *this;
}

list_line& list_line::num(int v) {
  char* p = number_room(number_room_size);
  const auto res = std::to_chars(p, p + number_room_size, v);
  length_ = static_cast<std::size_t>(res.ptr - line_.data());
  last_ = last_item::number;
  return *this;
}

list_line& list_line::num(float v) {
  char* p = number_room(number_room_size);
  length_ = static_cast<std::size_t>(put_list_real(p, v) - line_.data());
  last_ = last_item::number;
  return *this;
}

list_line& list_line::num(double v) {
  char* p = number_room(number_room_size);
  length_ = static_cast<std::size_t>(put_list_real(p, v) - line_.data());
  last_ = last_item::number;
  return *this;
}

}  // namespace rt
