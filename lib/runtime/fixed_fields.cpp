// Fixed-width fields.
//
// Notation: `w` is the field width, `d` the number of decimals, `a` the
// magnitude of the value, `sig` the most significant digits a value shows
// (9 for a single value, 16 for a double), `k` the decimal exponent of a
// value's first significant digit after rounding.
//
// A rupgeom report line holds six fixed-point fields of 7 columns and 2
// decimals for every segment of every station, so the common case takes one
// double product:
// for a < 10^(8-d), a * 10^d has at most 8 digits before its point and carries
// an error below 1E-8, which decides the rounding except within 1E-6 of a half.
// Everything else (exact halves, wide values, many decimals) goes through the
// exact conversion of std::to_chars.
#include "runtime/fixed_fields.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {
namespace {

constexpr std::array<double, 9> powers_of_ten = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

void put_stars(std::string& out, int w) { out.append(static_cast<std::size_t>(w), '*'); }

// NaN and the infinities stand from the field's first column; returns false for
// a finite value.
bool put_not_finite(std::string& out, double v, int w) {
  if (!std::isnan(v) && !std::isinf(v)) return false;
  const std::string_view name = std::signbit(v) ? (std::isnan(v) ? "-NaN" : "-Inf")
                                                : (std::isnan(v) ? "NaN" : "Inf");
  const auto n = static_cast<int>(name.size());
  if (n > w) {
    put_stars(out, w);
    return true;
  }
  out += name;
  out.append(static_cast<std::size_t>(w - n), ' ');
  return true;
}

// A fixed-point field from the rounded magnitude: `integer` holds its digits
// before the point without leading zeros (empty below 1), `decimals` exactly d
// digits.
void put_fixed_body(std::string& out, bool negative, std::string_view integer,
                    std::string_view decimals, int w, int d) {
  const bool zero = integer.empty() && decimals.find_first_not_of('0') == std::string_view::npos;
  const bool sign = negative && !zero;  // no "-0.00"
  const bool lead_zero = integer.empty() && w >= d + 2 + (sign ? 1 : 0);
  const std::size_t length = (sign ? 1U : 0U) + (integer.empty() ? (lead_zero ? 1U : 0U) : integer.size()) +
                             1U + static_cast<std::size_t>(d);
  if (length > static_cast<std::size_t>(w)) {
    put_stars(out, w);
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

// a rounded to d decimals in one double product; false when the product lies
// too near a half to decide (or a, d are outside the range this covers).
bool put_fixed_quick(std::string& out, bool negative, double a, int w, int d) {
  if (d > 8 || !(a < powers_of_ten[static_cast<std::size_t>(8 - d)])) return false;
  const double y = a * powers_of_ten[static_cast<std::size_t>(d)];  // below 1E8
  const auto whole = static_cast<std::uint32_t>(y);
  const double fraction = y - static_cast<double>(whole);  // exact
  if (std::fabs(fraction - 0.5) < 1e-6) return false;
  std::uint32_t n = whole + (fraction > 0.5 ? 1U : 0U);
  const bool sign = negative && n != 0;  // no "-0.00"
  // The field is built backwards from its last column.
  char buf[48];
  char* const end = buf + sizeof buf;
  char* p = end;
  for (int i = 0; i < d; ++i) {
    *--p = static_cast<char>('0' + n % 10U);
    n /= 10U;
  }
  *--p = '.';
  if (n != 0) {
    do {
      *--p = static_cast<char>('0' + n % 10U);
      n /= 10U;
    } while (n != 0);
  } else if (w >= d + 2 + (sign ? 1 : 0)) {
    *--p = '0';
  }
  if (sign) *--p = '-';
  const auto length = static_cast<int>(end - p);
  if (length > w) {
    put_stars(out, w);
    return true;
  }
  if (w <= static_cast<int>(sizeof buf)) {
    while (p > end - w) *--p = ' ';
  } else {
    out.append(static_cast<std::size_t>(w - length), ' ');
  }
  out.append(p, end);
  return true;
}

// The exact form: first the value to `sig` significant digits; when that keeps
// no more decimals than d, its digits are the field's and the further positions
// are zeros, otherwise the value is rounded to d decimals.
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

void append_fixed(std::string& out, double v, int w, int d, int sig) {
  if (w <= 0) return;
  if (d < 0) d = 0;
  if (put_not_finite(out, v, w)) return;
  const bool negative = std::signbit(v);
  const double a = std::fabs(v);
  if (put_fixed_quick(out, negative, a, w, d)) return;
  put_fixed_exact(out, negative, a, w, d, sig);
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

void append_scientific(std::string& out, float v, int w, int d) {
  if (w <= 0) return;
  if (d < 0) d = 0;
  if (put_not_finite(out, static_cast<double>(v), w)) return;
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
  if (body.size() > static_cast<std::size_t>(w)) {
    put_stars(out, w);
    return;
  }
  out.append(static_cast<std::size_t>(w) - body.size(), ' ');
  out += body;
}

void append_integer(std::string& out, long long v, int w) {
  if (w <= 0) return;
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  const auto n = static_cast<std::size_t>(res.ptr - buf);
  if (n > static_cast<std::size_t>(w)) {
    put_stars(out, w);
    return;
  }
  out.append(static_cast<std::size_t>(w) - n, ' ');
  out.append(buf, n);
}

void append_text(std::string& out, std::string_view t, int w) {
  if (w <= 0) return;
  const auto width = static_cast<std::size_t>(w);
  if (t.size() < width) out.append(width - t.size(), ' ');
  out += t.substr(0, width);
}

}  // namespace

std::string format_integer(long long v, int w) {
  std::string out;
  append_integer(out, v, w);
  return out;
}

std::string format_fixed(float v, int w, int d) {
  std::string out;
  append_fixed(out, static_cast<double>(v), w, d, 9);
  return out;
}

std::string format_fixed(double v, int w, int d) {
  std::string out;
  append_fixed(out, v, w, d, 16);
  return out;
}

std::string format_scientific(float v, int w, int d) {
  std::string out;
  append_scientific(out, v, w, d);
  return out;
}

std::string format_text(std::string_view t, int w) {
  std::string out;
  append_text(out, t, w);
  return out;
}

void record::flush_blanks() {
  // Report lines run to hundreds of characters: one allocation, not several.
  if (line_.capacity() < 256) line_.reserve(256);
  line_.append(static_cast<std::size_t>(pending_blanks_), ' ');
  pending_blanks_ = 0;
}

record& record::blanks(int n) {
  if (n > 0) pending_blanks_ += n;
  return *this;
}

record& record::text(std::string_view t) {
  flush_blanks();
  line_ += t;
  return *this;
}

record& record::text(std::string_view t, int w) {
  flush_blanks();
  append_text(line_, t, w);
  return *this;
}

record& record::integer(long long v, int w) {
  flush_blanks();
  append_integer(line_, v, w);
  return *this;
}

record& record::fixed(float v, int w, int d) {
  flush_blanks();
  append_fixed(line_, static_cast<double>(v), w, d, 9);
  return *this;
}

record& record::fixed(double v, int w, int d) {
  flush_blanks();
  append_fixed(line_, v, w, d, 16);
  return *this;
}

record& record::scientific(float v, int w, int d) {
  flush_blanks();
  append_scientific(line_, v, w, d);
  return *this;
}

}  // namespace rt
