// Free-form writing of one output line.
//
// The line begins with a blank. Each number is followed by one blank, except
// the last item of the line; a text is followed directly by a following text and
// by one blank before a following number. Texts are written at their full length.
//   - integers: plain decimal digits, "-" in front when negative;
//   - single reals: 9 significant digits, fixed-point form when the magnitude is
//     from 0.1 up to (not including) 1E9 ("12.5000000", "3.00000000",
//     "0.100000001"), otherwise exponent form with 8 decimals ("0.00000000E+00",
//     "1.00000000E+09", "-5.00000007E-02");
//   - double reals: 16 significant digits in fixed-point form from 0.1 up to 1E16,
//     otherwise exponent form with 15 decimals;
//   - exponents have a sign and two digits, three digits without the letter E
//     for magnitudes from 100 up;
//   - not-a-number and infinities: "NaN", "Inf", with "-" when the sign bit is set;
//     a negative zero keeps its sign as well ("-0.00000000E+00").
// Reals are rounded to nearest from their exact binary value, an exact half to
// the even digit; the range tests are made on the value as stored (0.1F itself,
// a little above 0.1, is the first single value in fixed-point form).
// A free-form line is never broken, however long.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

class list_line {
 public:
  // Start a new line in the same storage: a line reused call after call
  // allocates only while its lines grow.
  list_line& clear();
  list_line& text(std::string_view t);
  list_line& num(int v);
  list_line& num(float v);
  list_line& num(double v);
  // The finished line (without line end).
  [[nodiscard]] const std::string& str() const;
  // The same line as a view that stays valid until the line changes; unlike
  // str() it leaves the scratch room in place for the next line.
  [[nodiscard]] std::string_view view() const { return {line_.data(), length_}; }

 private:
  enum class last_item { none, text, number };
  // Room for n more characters at the end of the line, after the blank that
  // separates a number from the item before it.
  char* number_room(std::size_t n) {
    const bool separated = last_ != last_item::none;
    const std::size_t end = length_ + (separated ? 1U : 0U) + n;
    if (line_.size() < end) grow(end);
    char* p = line_.data() + length_;
    if (separated) *p++ = ' ';
    return p;
  }
  void grow(std::size_t end);  // room up to at least `end`
  // Items are written in place: line_ holds the line's length_ characters and
  // scratch room beyond them, which str() cuts off.
  mutable std::string line_ = " ";
  std::size_t length_ = 1;
  last_item last_ = last_item::none;
};

// The free-form forms of single numbers, without the line's leading blank:
// list_real(12.5F) is "12.5000000", list_real(0.05F) "5.00000007E-02".
[[nodiscard]] std::string list_real(float v);
[[nodiscard]] std::string list_real(double v);

}  // namespace rt
