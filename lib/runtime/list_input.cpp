// Free-form reading of numbers.
//
// A read sees its input as a stream of items: value texts, commas and slashes,
// with blanks, tabs and line ends between them. The only state carried from one
// item to the next is whether the last item was a value (a comma after a value
// is just a separator; a comma after a comma, or before the first value of the
// read, stands for a null value). A line end counts as a blank, so "1,\n2" holds
// no null while "1,\n,2" does.
//
// Reals are converted by std::from_chars on a copy normalised to its syntax
// ([-]digits[.digits]e[-]digits): that gives the nearest value of the target
// type itself (a float target never goes through double, which could round
// twice), keeps the sign of -0 and reads every digit written.
#include "runtime/list_input.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "runtime/failure.hpp"
#include "runtime/quoted_text.hpp"
#include "runtime/units.hpp"

namespace rt {
namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }
constexpr bool is_exponent_letter(char c) {
  return c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q';
}

// Outcome of converting one value text for one target.
enum class conversion { done, not_a_number, out_of_range };

// Whether `text` is `word` (given in lower case) in any letter case.
bool is_word(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

// Convert a real value text to the nearest value of type Real.
//   text  in   the value text, no blanks, separators or repeat count
//   value out  the value; set only when the result is conversion::done
template <typename Real>
conversion to_real(std::string_view text, Real& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) i = 1;

  const std::string_view word = text.substr(i);
  if (is_word(word, "inf") || is_word(word, "infinity")) {
    value = negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
    return conversion::done;
  }
  if (is_word(word, "nan")) {
    value = std::copysign(std::numeric_limits<Real>::quiet_NaN(), Real(negative ? -1 : 1));
    return conversion::done;
  }

  // Mantissa: digits with at most one point, at least one digit.
  const std::size_t mantissa_begin = i;
  std::size_t digits = 0;
  std::size_t digits_before_point = 0;
  std::size_t first_nonzero = std::string_view::npos;  // index among the digits
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (is_digit(c)) {
      if (first_nonzero == std::string_view::npos && c != '0') first_nonzero = digits;
      ++digits;
      if (!point) ++digits_before_point;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return conversion::not_a_number;
  const std::string_view mantissa = text.substr(mantissa_begin, i - mantissa_begin);

  // Exponent: a letter E, D or Q with an optional sign, or a sign alone, then
  // digits. A letter without digits ("1.5E") is refused, as in the standard
  // form of a real constant. The value saturates far beyond any real's range.
  constexpr std::int64_t exponent_cap = 1'000'000'000;
  std::int64_t exponent = 0;
  bool exponent_negative = false;
  if (i < text.size()) {
    if (is_exponent_letter(text[i])) ++i;
    else if (text[i] != '+' && text[i] != '-') return conversion::not_a_number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      exponent_negative = text[i] == '-';
      ++i;
    }
    if (i == text.size()) return conversion::not_a_number;
    for (; i < text.size(); ++i) {
      if (!is_digit(text[i])) return conversion::not_a_number;
      if (exponent < exponent_cap) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exponent_negative) exponent = -exponent;
  }

  // The normalised copy: sign, mantissa as written, "e", exponent. A short
  // value (every ordinary one) is built on the stack.
  char small[80];
  std::string large;
  const std::size_t needed = 1 + mantissa.size() + 1 + 12;
  char* const first = needed <= sizeof small ? small : (large.resize(needed), large.data());
  char* out = first;
  if (negative) *out++ = '-';
  for (const char c : mantissa) *out++ = c;
  *out++ = 'e';
  out = std::to_chars(out, first + needed, exponent).ptr;

  Real result{};
  const auto [end, error] = std::from_chars(first, out, result, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for the type: the nearest value is an infinity or
    // a zero of the value's sign. Which one follows from the decimal exponent
    // of the first non-zero digit (a zero mantissa never lands here).
    const bool large = first_nonzero != std::string_view::npos &&
                       static_cast<std::int64_t>(digits_before_point) - static_cast<std::int64_t>(first_nonzero) - 1 +
                               exponent > 0;
    result = large ? std::numeric_limits<Real>::infinity() : Real(0);
    if (negative) result = -result;
  } else if (error != std::errc() || end != out) {
    return conversion::not_a_number;
  }
  value = result;
  return conversion::done;
}

// Convert an integer value text ([sign]digits) to a 32-bit integer.
//   text  in   the value text, no blanks, separators or repeat count
//   value out  the value; set only when the result is conversion::done
conversion to_integer(std::string_view text, int& value) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) i = 1;
  if (i == text.size()) return conversion::not_a_number;
  // Saturate just past the range, so that any number of digits is safe.
  constexpr std::int64_t cap = std::int64_t(std::numeric_limits<int>::max()) + 2;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (!is_digit(text[i])) return conversion::not_a_number;
    if (v < cap) v = v * 10 + (text[i] - '0');
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return conversion::out_of_range;
  value = static_cast<int>(v);
  return conversion::done;
}

// Convert `text` for one target and store it there when it converts.
//   target in   the variable to set
//   text   in   the value text
conversion assign(const list_target& target, std::string_view text) {
  conversion result = conversion::not_a_number;
  if (float* const* p = std::get_if<float*>(&target)) {
    float v;
    if ((result = to_real(text, v)) == conversion::done) **p = v;
  } else if (double* const* p = std::get_if<double*>(&target)) {
    double v;
    if ((result = to_real(text, v)) == conversion::done) **p = v;
  } else if (int* const* p = std::get_if<int*>(&target)) {
    int v;
    if ((result = to_integer(text, v)) == conversion::done) **p = v;
  }
  return result;
}

// The repeat count r of a value text "r*c" or "r*": its digits before the star,
// or 0 when they are none, not all digits, or zero (then the text is no number).
// A count beyond any list's length saturates; it is cut to the targets left.
//   prefix in  the characters before the star
std::size_t repeat_count(std::string_view prefix) {
  constexpr std::size_t cap = std::size_t(1) << 30;
  std::size_t r = 0;
  for (const char c : prefix) {
    if (!is_digit(c)) return 0;
    if (r < cap) r = r * 10 + static_cast<std::size_t>(c - '0');
  }
  return r;
}

// Where a read takes its lines from: unit `lun`, or one given text.
class line_source {
 public:
  // Read unit `lun` from its next line on.
  explicit line_source(int lun) : lun_(lun) {}

  // Read `text` as the only line; `origin` says where it came from, if known.
  line_source(std::string_view text, const text_origin* origin) : lun_(internal), text_(text), origin_(origin) {}

  // The next line into `line` (valid until the following call); false at the end.
  bool next(std::string_view& line, rt::code_location where) {
    if (lun_ == internal) {
      if (text_used_) return false;
      text_used_ = true;
      line = text_;
      return true;
    }
    if (!read_line(lun_, line)) return false;
    if (last_line_cut(lun_)) fail_line_too_long(lun_, "a free-form read", where);
    return true;
  }

  // Where the current line stands, in failure messages.
  std::string name() const {
    if (lun_ != internal) return line_origin(lun_);
    if (origin_ != nullptr) {
      return std::string(origin_->label) + " " + std::to_string(origin_->number) + ", " + line_origin(origin_->lun);
    }
    return "internal line " + quoted_value(text_);
  }

  // The message for running out of input with `what` still expected.
  std::string end_message(const std::string& what) const {
    if (lun_ != internal) return end_of_input_message(lun_, "where " + what);
    return name() + ": the line ends where " + what;
  }

 private:
  static constexpr int internal = -1;
  int lun_;
  std::string_view text_;
  const text_origin* origin_ = nullptr;
  bool text_used_ = false;
};

// End the run for a value text that the target cannot take.
//   source in  the input, for its name
//   item   in  the number of the target (1 = first)
//   text   in  the value text as written, repeat count included
//   what   in  why it was refused
//   where  in  the caller's source line
[[noreturn]] void fail_value(const line_source& source, std::size_t item, std::string_view text,
                             const char* what, rt::code_location where) {
  fail(severity::stray_character,
       source.name() + ": item " + std::to_string(item) + ": " + quoted_value(text) + " " + what, where);
}

// Why a conversion for `target` was refused, for the failure message.
//   c      in  the refused conversion
//   target in  the target it was for
const char* failure_text(conversion c, const list_target& target) {
  if (c == conversion::out_of_range) return "is outside the integer range";
  return std::holds_alternative<int*>(target) ? "is not an integer" : "is not a real number";
}

// The read itself, on any line source.
//   source  in/out  the input; left after the line on which the read ended
//   targets in/out  the variables, set in order; nulls and a slash leave some unchanged
//   where   in      the caller's source line, for the failure trace
// Returns which targets got a value.
targets_set read_items(line_source& source, std::initializer_list<list_target> targets, rt::code_location where) {
  const std::size_t count = targets.size();
  if (count > max_list_targets) {
    fail(severity::out_of_bounds, "free-form read of " + std::to_string(count) + " variables, more than 64", where);
  }
  targets_set set = 0;
  const list_target* const target = targets.begin();
  std::size_t filled = 0;      // targets satisfied so far (by a value or a null)
  bool after_value = false;    // the last item was a value (or r nulls)
  std::string_view line;
  std::size_t pos = 0;

  // A read always takes at least one line, even with no targets.
  bool have_line = source.next(line, where);
  for (;;) {
    if (!have_line) {
      const std::string expected =
          count == 0 ? std::string("a line is still expected")
                     : "a value is still expected (item " + std::to_string(filled + 1) + " of " +
                           std::to_string(count) + ")";
      fail(severity::end_of_file, source.end_message(expected), where);
    }
    if (filled == count) return set;
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    if (pos == line.size()) {
      have_line = source.next(line, where);
      pos = 0;
      continue;
    }
    const char c = line[pos];
    if (c == '/') return set;
    if (c == ',') {
      ++pos;
      if (!after_value) ++filled;  // null value
      after_value = false;
      continue;
    }

    const std::size_t begin = pos;
    while (pos < line.size() && !ends_value(line[pos])) ++pos;
    const std::string_view text = line.substr(begin, pos - begin);
    const std::size_t star = text.find('*');
    if (star == std::string_view::npos) {
      const conversion got = assign(target[filled], text);
      if (got != conversion::done) fail_value(source, filled + 1, text, failure_text(got, target[filled]), where);
      set |= targets_set{1} << filled;
      ++filled;
    } else {
      const std::size_t r = repeat_count(text.substr(0, star));
      if (r == 0) fail_value(source, filled + 1, text, "has no valid repeat count", where);
      const std::size_t copies = r < count - filled ? r : count - filled;
      const std::string_view constant = text.substr(star + 1);
      if (constant.empty()) {
        filled += copies;  // r null values
      } else {
        for (std::size_t k = 0; k < copies; ++k, ++filled) {
          const conversion got = assign(target[filled], constant);
          if (got != conversion::done) {
            fail_value(source, filled + 1, text, failure_text(got, target[filled]), where);
          }
          set |= targets_set{1} << filled;
        }
      }
    }
    after_value = true;
  }
}

}  // namespace

targets_set read_list(int lun, std::initializer_list<list_target> targets, rt::code_location where) {
  line_source source(lun);
  return read_items(source, targets, where);
}

targets_set read_list_from_text(std::string_view line, std::initializer_list<list_target> targets,
                                rt::code_location where) {
  line_source source(line, nullptr);
  return read_items(source, targets, where);
}

targets_set read_list_from_text(std::string_view line, const text_origin& origin,
                                std::initializer_list<list_target> targets, rt::code_location where) {
  line_source source(line, &origin);
  return read_items(source, targets, where);
}

}  // namespace rt
