// The writers of the free-form reals and of the scientific field as they were
// before the integer route of rt::digits::rounded_digits: the reference that
// the comparison tests hold today's writers to, byte for byte. Copied, not
// rewritten, so that it keeps the old behaviour exactly.
#include "reference_writers.hpp"

#include "runtime/decimal_digits.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace reference {
namespace {

namespace digits = rt::digits;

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

// Significant digits rounded to nearest (an exact half to the even digit) from
// the exact binary value, by std::to_chars in scientific form. Writes `count`
// digits to `digits` and returns the decimal exponent k of the first.
template <typename real>
int exact_digits(real a, int count, char* digits) {
  char buf[number_room_size];
  const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, count - 1);
  digits[0] = buf[0];
  std::memcpy(digits + 1, buf + 2, static_cast<std::size_t>(count - 1));  // after "d."
  const char* e = buf + 1 + count;                                         // at 'e'
  int k = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, k);
  return k;
}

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
  const int k = exact_digits(a, 9, exact);
  text.first = exact[0];
  std::memcpy(&text.rest, exact + 1, 8);
  return k;
}

// The exponent part: E, sign, two digits; sign and three digits from 100 up.
char* put_exponent(char* out, int k) {
  const int m = k < 0 ? -k : k;
  if (m < 100) *out++ = 'E';
  *out++ = k < 0 ? '-' : '+';
  if (m >= 100) *out++ = static_cast<char>('0' + m / 100);
  put_pair(out, static_cast<std::uint32_t>(m % 100));
  return out + 2;
}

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
  const int k = exact_digits(a, 16, digits);
  return put_rounded(out, digits, 16, k, a >= 0.1 && a < 1e16);
}

template <typename real>
std::string list_real_text(real v) {
  char buf[number_room_size];
  return std::string(buf, put_list_real(buf, v));
}

void put_stars(char* f, int w) { std::memset(f, '*', static_cast<std::size_t>(w)); }

// A text right-aligned in the field, or asterisks when it does not fit.
void put_right(char* f, const char* text, std::size_t n, int w) {
  if (n > static_cast<std::size_t>(w)) {
    put_stars(f, w);
    return;
  }
  std::memcpy(f + (static_cast<std::size_t>(w) - n), text, n);
}

// NaN and the infinities stand from the field's first column; returns false for
// a finite value.
bool put_not_finite(char* f, double v, int w) {
  if (!std::isnan(v) && !std::isinf(v)) return false;
  const std::string_view name = std::signbit(v) ? (std::isnan(v) ? "-NaN" : "-Inf")
                                                : (std::isnan(v) ? "NaN" : "Inf");
  const auto n = static_cast<int>(name.size());
  if (n > w) {
    put_stars(f, w);
    return true;
  }
  std::memcpy(f, name.data(), name.size());  // the blanks after it are there
  return true;
}

// The exponent: E, sign and two digits; sign and three digits from 100 up.
void put_exponent(std::string& out, int k) {
  const int m = k < 0 ? -k : k;
  if (m < 100) out += 'E';
  out += k < 0 ? '-' : '+';
  if (m >= 100) out += static_cast<char>('0' + m / 100);
  out += static_cast<char>('0' + m / 10 % 10);
  out += static_cast<char>('0' + m % 10);
}

void put_scientific(char* f, float v, int w, int d) {
  if (d < 0) d = 0;
  if (put_not_finite(f, static_cast<double>(v), w)) return;
  std::string body;
  const float a = std::fabs(v);
  if (a == 0.0F) {  // either zero: 0., d zeros, E+00
    body = "0.";
    body.append(static_cast<std::size_t>(d), '0');
    put_exponent(body, 0);
  } else {
    std::string sci(static_cast<std::size_t>(d) + 16, ' ');
    const auto res = std::to_chars(sci.data(), sci.data() + sci.size(), a, std::chars_format::scientific, d);
    const std::string_view s(sci.data(), static_cast<std::size_t>(res.ptr - sci.data()));
    const std::size_t e_pos = s.find('e');
    int k = 0;
    std::from_chars(s.data() + e_pos + (s[e_pos + 1] == '+' ? 2 : 1), s.data() + s.size(), k);
    if (std::signbit(v)) body += '-';
    body += s[0];
    body += '.';  // also for d = 0, where to_chars writes no point
    if (d > 0) body.append(s.substr(2, e_pos - 2));
    put_exponent(body, k);
  }
  put_right(f, body.data(), body.size(), w);
}

}  // namespace

std::string list_real(float v) { return list_real_text(v); }
std::string list_real(double v) { return list_real_text(v); }

std::string format_scientific(float v, int w, int d) {
  if (w <= 0) return {};
  std::string out(static_cast<std::size_t>(w), ' ');
  put_scientific(out.data(), v, w, d);
  return out;
}

}  // namespace reference
