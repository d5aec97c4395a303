// Fixed-width fields.
//
// Notation: `w` is the field width, `d` the number of decimals, `a` the
// magnitude of the value, `sig` the most significant digits a value shows
// (9 for a single value, 16 for a double), `k` the decimal exponent of a
// value's first significant digit after rounding.
//
// A rupgeom report line holds six fixed-point fields of 7 columns and 2
// decimals for every segment of every station, so the common case takes one
// double product (fixed_detail::put_fixed_quick, inline in the header).
// Everything else (exact halves, wide values, many decimals) goes through the
// exact conversion of std::to_chars.
//
// Fields are written in place: each routine below fills the w columns at `f`,
// which are blank on entry, and writes only the characters that are not.
#include "runtime/fixed_fields.hpp"

#include "runtime/decimal_digits.hpp"
#include "runtime/rounded_digits.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rt {
namespace {


void put_stars(char* f, int w) { std::memset(f, '*', static_cast<std::size_t>(w)); }

// The w characters of a field formed as a text, to the field's columns.
void put_formed(char* f, const std::string& formed, int w) {
  std::memcpy(f, formed.data(), static_cast<std::size_t>(w));
}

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

// A fixed-point field from the rounded magnitude: `integer` holds its digits
// before the point without leading zeros (empty below 1), `decimals` exactly d
// digits. Appends exactly w characters to `out`.
void put_fixed_body(std::string& out, bool negative, std::string_view integer,
                    std::string_view decimals, int w, int d) {
  const bool zero = integer.empty() && decimals.find_first_not_of('0') == std::string_view::npos;
  const bool sign = negative && !zero;  // no "-0.00"
  const bool lead_zero = integer.empty() && w >= d + 2 + (sign ? 1 : 0);
  const std::size_t length = (sign ? 1U : 0U) + (integer.empty() ? (lead_zero ? 1U : 0U) : integer.size()) +
                             1U + static_cast<std::size_t>(d);
  if (length > static_cast<std::size_t>(w)) {
    out.append(static_cast<std::size_t>(w), '*');
    return;
  }
  out.append(static_cast<std::size_t>(w) - length, ' ');
  if (sign) out += '-';
  if (lead_zero) out += '0';
  out += integer;
  out += '.';
  out += decimals;
}

// Splits the digits of a rounded magnitude, of which the last d are decimals,
// and drops the leading zeros of the integer part.
void put_fixed_digits(std::string& out, bool negative, std::string_view digits, int w, int d) {
  std::string_view integer = digits.substr(0, digits.size() - static_cast<std::size_t>(d));
  const std::size_t first = integer.find_first_not_of('0');
  integer = first == std::string_view::npos ? std::string_view{} : integer.substr(first);
  put_fixed_body(out, negative, integer, digits.substr(digits.size() - static_cast<std::size_t>(d)), w, d);
}

// The exact form: first the value to `sig` significant digits; when that keeps
// no more decimals than d, its digits are the field's and the further positions
// are zeros, otherwise the value is rounded to d decimals. Appends exactly w
// characters to `out`.
void put_fixed_exact(std::string& out, bool negative, double a, int w, int d, int sig) {
  char sci[40];
  const auto sres = std::to_chars(sci, sci + sizeof sci, a, std::chars_format::scientific, sig - 1);
  const std::string_view s(sci, static_cast<std::size_t>(sres.ptr - sci));
  const std::size_t e_pos = s.find('e');
  int k = 0;
  std::from_chars(s.data() + e_pos + (s[e_pos + 1] == '+' ? 2 : 1), s.data() + s.size(), k);
  if (d >= sig - 1 - k) {
    std::string significant;
    significant += s[0];
    significant.append(s.substr(2, e_pos - 2));  // after "d."
    const int before = k + 1;                    // digits before the point
    std::string digits;
    if (before <= 0) {
      digits.assign(static_cast<std::size_t>(1 - before), '0');  // "0" and the zeros after the point
      digits += significant;
    } else {
      digits = significant;
      if (before > sig) digits.append(static_cast<std::size_t>(before - sig), '0');
    }
    const std::size_t wanted = static_cast<std::size_t>((before > 0 ? before : 1) + d);
    digits.append(wanted - digits.size(), '0');
    put_fixed_digits(out, negative, digits, w, d);
    return;
  }
  // Here d < sig - 1 - k: at most sig digits before the point, and fewer than
  // sig - 1 - k <= 340 decimals for any double.
  char fix[400];
  const auto fres = std::to_chars(fix, fix + sizeof fix, a, std::chars_format::fixed, d);
  std::string digits;
  for (const char* p = fix; p < fres.ptr; ++p) {
    if (*p != '.') digits += *p;
  }
  put_fixed_digits(out, negative, digits, w, d);
}

}  // namespace

namespace fixed_detail {

void put_fixed(char* f, double v, int w, int d, int sig) {
  if (d < 0) d = 0;
  const bool negative = std::signbit(v);
  const double a = std::fabs(v);
  if (put_fixed_quick(f, negative, a, w, d)) return;  // false for NaN and Inf
  if (put_not_finite(f, v, w)) return;
  std::string formed;
  put_fixed_exact(formed, negative, a, w, d, sig);
  put_formed(f, formed, w);
}

}  // namespace fixed_detail

namespace {

// The exponent of a single value has two digits: E-45 to E+38.
constexpr int single_exponent_length = 4;

void put_scientific(char* f, float v, int w, int d) {
  if (d < 0) d = 0;
  if (put_not_finite(f, static_cast<double>(v), w)) return;
  const float a = std::fabs(v);
  const bool sign = std::signbit(v) && a != 0.0F;  // either zero is 0., d zeros, E+00
  const int length = (sign ? 1 : 0) + 2 + d + single_exponent_length;
  if (length > w) {
    put_stars(f, w);
    return;
  }
  char* p = f + (w - length);
  if (sign) *p++ = '-';
  if (a == 0.0F) {
    *p++ = '0';
    *p++ = '.';
    std::memset(p, '0', static_cast<std::size_t>(d));
    digits::put_exponent(p + d, 0);
  } else if (d + 1 <= 19) {
    char shown[24];
    const int k = digits::rounded_digits(a, d + 1, shown);
    *p++ = shown[0];
    *p++ = '.';  // also for d = 0
    std::memcpy(p, shown + 1, static_cast<std::size_t>(d));
    digits::put_exponent(p + d, k);
  } else {
    // More digits than the integer route holds: std::to_chars writes "d.", the
    // d digits and e+dd, exactly the columns left.
    std::to_chars(p, f + w, a, std::chars_format::scientific, d);
    p[2 + d] = 'E';
  }
}

void put_integer(char* f, long long v, int w) {
  if (v >= 0 && v < 10) {  // the region codes of the reports
    f[w - 1] = static_cast<char>('0' + v);
    return;
  }
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  put_right(f, buf, static_cast<std::size_t>(res.ptr - buf), w);
}

void put_text(char* f, std::string_view t, int w) {
  const auto width = static_cast<std::size_t>(w);
  if (t.size() < width) {
    if (!t.empty()) std::memcpy(f + (width - t.size()), t.data(), t.size());
  } else {
    std::memcpy(f, t.data(), width);  // cut to the field
  }
}

// A blank field of w columns for one of the routines above; empty for w <= 0.
template <typename put_field>
std::string formatted(int w, put_field put) {
  if (w <= 0) return {};
  std::string out(static_cast<std::size_t>(w), ' ');
  put(out.data());
  return out;
}

}  // namespace

std::string format_integer(long long v, int w) {
  return formatted(w, [&](char* f) { put_integer(f, v, w); });
}

std::string format_fixed(float v, int w, int d) {
  return formatted(w, [&](char* f) { fixed_detail::put_fixed(f, static_cast<double>(v), w, d, 9); });
}

std::string format_fixed(double v, int w, int d) {
  return formatted(w, [&](char* f) { fixed_detail::put_fixed(f, v, w, d, 16); });
}

std::string format_scientific(float v, int w, int d) {
  return formatted(w, [&](char* f) { put_scientific(f, v, w, d); });
}

std::string format_text(std::string_view t, int w) {
  return formatted(w, [&](char* f) { put_text(f, t, w); });
}

const std::string& record::str() const {
  line_.resize(length_);  // the blanks beyond the last field
  return line_;
}

void record::grow(std::size_t size) {
  // Report lines run to hundreds of characters: few allocations, and the new
  // columns are blank.
  line_.resize(std::max({size, 2 * line_.size(), std::size_t{256}}), ' ');
}

record& record::clear() {
  // Beyond length_ the columns are blank already.
  std::memset(line_.data(), ' ', length_);
  length_ = 0;
  pending_blanks_ = 0;
  return *this;
}

record& record::text(std::string_view t) {
  char* f = append_columns(t.size());
  if (!t.empty()) std::memcpy(f, t.data(), t.size());
  return *this;
}

record& record::text(std::string_view t, int w) {
  if (char* f = field(w)) put_text(f, t, w);
  return *this;
}

void fixed_detail::put_integer_field(char* f, long long v, int w) { put_integer(f, v, w); }

record& record::fixed(double v, int w, int d) {
  if (char* f = field(w)) fixed_detail::put_fixed(f, v, w, d, 16);
  return *this;
}

record& record::scientific(float v, int w, int d) {
  if (char* f = field(w)) put_scientific(f, v, w, d);
  return *this;
}

}  // namespace rt
