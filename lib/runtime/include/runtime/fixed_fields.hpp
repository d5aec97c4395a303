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

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Each returns one field of exactly w characters: value v, width w, d decimals.
[[nodiscard]] std::string format_integer(long long v, int w);
[[nodiscard]] std::string format_fixed(float v, int w, int d);
[[nodiscard]] std::string format_fixed(double v, int w, int d);
[[nodiscard]] std::string format_scientific(float v, int w, int d);
[[nodiscard]] std::string format_text(std::string_view t, int w);

// A line built field by field, left to right.
class record {
 public:
  record() = default;
  // A record with room for `columns` columns before it first grows.
  explicit record(std::size_t columns) : line_(columns, ' ') {}
  // Start a new line in the same storage: a record reused line after line
  // allocates only while its lines grow.
  record& clear();
  record& blanks(int n);                  // n positional blanks, written only if a field follows
  record& text(std::string_view t);       // a text at its full length
  record& text(std::string_view t, int w);
  record& integer(long long v, int w);
  record& fixed(float v, int w, int d);
  record& fixed(double v, int w, int d);
  record& scientific(float v, int w, int d);
  // The finished line (without line end).
  [[nodiscard]] const std::string& str() const;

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
