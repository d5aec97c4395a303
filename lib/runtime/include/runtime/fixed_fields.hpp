// Fixed-width output fields and the records made of them.
//
// Every field fills exactly its width:
//   - integer (w): decimal digits, "-" before a negative value, right-aligned;
//   - fixed-point (w, d): the value rounded to d decimals (to nearest, an exact
//     half to the even digit), right-aligned with exactly d digits after the
//     point; a negative value that rounds to zero has no sign; a magnitude below
//     1 gets a 0 before the point when the field has room (w >= d + 2, or d + 3
//     when negative), otherwise the point comes first; a single value is written
//     with at most 9 significant digits, a double with at most 16, further digit
//     positions written as zeros;
//   - scientific (w, d): d + 1 significant digits as one non-zero digit, the
//     point, d digits and the exponent E+dd (for magnitudes 100 to 999 the sign
//     and three digits without the letter); zero is 0., d zeros and E+00;
//   - text (w): a shorter text right-aligned after blanks, a longer one cut to
//     its first w characters;
//   - a value that needs more than w columns fills the field with w asterisks;
//     NaN and Inf (with "-" when the sign bit is set) stand from the field's
//     first column, followed by blanks (asterisks when even that does not fit).
// Rounding is from the exact binary value. A negative zero is written as a zero,
// without sign, in fixed-point and scientific fields. A width of 0 or less gives
// an empty field; a negative number of decimals counts as 0.
// A record ends with its last written field: blanks that no field follows are
// not written.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/decimal_digits.hpp"

namespace rt {

// Each returns one field of exactly w characters: value v, width w, d decimals.
[[nodiscard]] std::string format_integer(long long v, int w);
[[nodiscard]] std::string format_fixed(float v, int w, int d);
[[nodiscard]] std::string format_fixed(double v, int w, int d);
[[nodiscard]] std::string format_scientific(float v, int w, int d);
[[nodiscard]] std::string format_text(std::string_view t, int w);

namespace fixed_detail {

inline constexpr std::array<double, 9> powers_of_ten = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
inline constexpr std::array<std::uint32_t, 9> integer_powers_of_ten = {
    1U, 10U, 100U, 1000U, 10000U, 100000U, 1000000U, 10000000U, 100000000U};

// The quick fixed-point field: a rounded to d decimals in one double product,
// inline so that a caller's constant width and decimals fold into it.
// f: the field's w blank columns; negative: the sign bit; a: the magnitude;
// 0 <= d. The guard: a < 10^(8-d), so that a * 10^d has at most 8 digits before
// its point and carries an error below 1E-8, which decides the rounding except
// within 1E-6 of a half. Returns false, writing nothing, when the product lies
// too near a half to decide or a, d are outside that range (NaN and Inf too).
inline bool put_fixed_quick(char* f, bool negative, double a, int w, int d) {
  if (d > 8 || !(a < powers_of_ten[static_cast<std::size_t>(8 - d)])) return false;
  const double y = a * powers_of_ten[static_cast<std::size_t>(d)];  // below 1E8
  const auto whole = static_cast<std::uint32_t>(y);
  const double fraction = y - static_cast<double>(whole);  // exact
  if (std::fabs(fraction - 0.5) < 1e-6) return false;
  std::uint32_t n = whole + (fraction > 0.5 ? 1U : 0U);  // at most 10^8
  const bool sign = negative && n != 0;                  // no "-0.00"
  // Columns left for the digits before the point; they hold the rounded
  // magnitude when n < 10^(room + d) (always when room + d > 8).
  const int room = w - 1 - d - (sign ? 1 : 0);
  if (room < 0 || (room + d <= 8 && n >= integer_powers_of_ten[static_cast<std::size_t>(room + d)])) {
    std::memset(f, '*', static_cast<std::size_t>(w));
    return true;
  }
  // The field is written backwards from its last column.
  char* p = f + w;
  int decimals = d;
  for (; decimals >= 2; decimals -= 2) {
    p -= 2;
    digits::put_pair(p, n % 100U);
    n /= 100U;
  }
  if (decimals != 0) {
    *--p = static_cast<char>('0' + n % 10U);
    n /= 10U;
  }
  *--p = '.';
  if (n != 0) {
    for (; n >= 100U; n /= 100U) {
      p -= 2;
      digits::put_pair(p, n % 100U);
    }
    if (n >= 10U) {
      p -= 2;
      digits::put_pair(p, n);
    } else {
      *--p = static_cast<char>('0' + n);
    }
  } else if (room >= 1) {
    *--p = '0';  // below 1, when the field has room for it
  }
  if (sign) *--p = '-';
  return true;
}

// An integer field of w > 0 columns at f (blank on entry).
void put_integer_field(char* f, long long v, int w);

// Any fixed-point field (the quick path first, then the exact conversion):
// v, w, d as for format_fixed, sig the significant digits of the type.
void put_fixed(char* f, double v, int w, int d, int sig);

}  // namespace fixed_detail

// An integer field written into the w blank columns at f, as format_integer(v, w)
// forms it (for lines laid out column by column).
inline void put_integer_field(char* f, long long v, int w) {
  if (w <= 0) return;
  if (v >= 0 && v < 10) {
    f[w - 1] = static_cast<char>('0' + v);  // the region codes of the reports
  } else {
    fixed_detail::put_integer_field(f, v, w);
  }
}

// A fixed-point field of a single value written into the w blank columns at f,
// as format_fixed(v, w, d) forms it (for lines laid out column by column).
inline void put_fixed_field(char* f, float v, int w, int d) {
  if (w <= 0) return;
  const double x = static_cast<double>(v);
  // The quick path declines NaN, Inf and whatever it cannot decide.
  if (d < 0 || !fixed_detail::put_fixed_quick(f, std::signbit(x), std::fabs(x), w, d)) {
    fixed_detail::put_fixed(f, x, w, d, 9);
  }
}

// A line built field by field, left to right.
class record {
 public:
  record() = default;
  // A record with room for `columns` columns before it first grows.
  explicit record(std::size_t columns) : line_(columns, ' ') {}
  // Start a new line in the same storage: a record reused line after line
  // allocates only while its lines grow.
  record& clear();
  record& blanks(int n) {  // n positional blanks, written only if a field follows
    if (n > 0) pending_blanks_ += n;
    return *this;
  }
  record& text(std::string_view t);       // a text at its full length
  record& text(std::string_view t, int w);
  record& integer(long long v, int w) {
    if (char* f = field(w)) put_integer_field(f, v, w);
    return *this;
  }
  record& fixed(float v, int w, int d) {
    if (char* f = field(w)) put_fixed_field(f, v, w, d);
    return *this;
  }
  record& fixed(double v, int w, int d);
  record& scientific(float v, int w, int d);
  // The pending blanks and n further blank columns, returned for the caller
  // to fill in place (a block of fixed layout written at fixed offsets); valid
  // until the record changes.
  [[nodiscard]] char* columns(std::size_t n) { return append_columns(n); }
  // The finished line (without line end).
  [[nodiscard]] const std::string& str() const;
  // The same line as a view that stays valid until the record changes; unlike
  // str() it leaves the room beyond the line in place for the next line.
  [[nodiscard]] std::string_view view() const { return {line_.data(), length_}; }

 private:
  // Writes the pending blanks and returns the first of n further columns,
  // which are blank.
  char* append_columns(std::size_t n) {
    const std::size_t first = length_ + static_cast<std::size_t>(pending_blanks_);
    const std::size_t end = first + n;
    if (line_.size() < end) grow(end);
    length_ = end;
    pending_blanks_ = 0;
    return line_.data() + first;
  }
  // The pending blanks and a blank field of w columns; nullptr for w <= 0.
  char* field(int w) {
    char* f = append_columns(w > 0 ? static_cast<std::size_t>(w) : 0U);
    return w > 0 ? f : nullptr;
  }
  void grow(std::size_t size);  // blank columns up to at least `size`
  // Fields are written in place: line_ holds the line's length_ characters and
  // beyond them only blanks, which str() cuts off.
  mutable std::string line_;
  std::size_t length_ = 0;
  int pending_blanks_ = 0;
};

}  // namespace rt
