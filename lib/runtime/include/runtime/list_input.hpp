// Free-form reading of numbers.
//
// Values are separated by blanks, tabs, a comma (with optional blanks around it)
// or line ends; a value text runs up to the next blank, tab, comma, slash or line
// end. A read that finds too few values on its line continues on the following
// lines (blank lines are passed over); the rest of the line on which the read's
// last value stands is ignored, so "3.0 km" reads 3.0, and the next read of the
// unit starts at the next line.
//   - Two commas in a row (blanks or line ends between them allowed), or a comma
//     before the first value of the read, give a null value: that variable keeps
//     its value. A line that ends after a comma holds no null: "1," then "2"
//     reads 1 and 2.
//   - A slash ends the read; the remaining variables keep their values and the
//     rest of its line is ignored. "3/" is the value 3, then the slash.
//   - r*value stands for r copies of value, r* for r null values (r an unsigned
//     integer >= 1); a count beyond the variables left is cut. "0*5", "*5" are
//     no numbers.
//   - A real converts to the nearest single (float target) or double (double
//     target) value; forms: [sign]digits[.digits][exponent], with at least one
//     digit, the exponent being a letter E, D or Q in either case with an
//     optional sign and digits, or a sign directly followed by digits ("2.5+2"
//     is 250); an exponent letter without digits ("1.5E") is refused. Also INF,
//     INFINITY and NAN in any case, with an optional sign (kept in the sign bit).
//     -0 reads as a negative zero; a value beyond the type's range reads as an
//     infinity of its sign, one too small for it as a zero of its sign.
//   - An integer target takes [sign]digits only, within the 32-bit range.
//   - A read with no variables still takes one line (and skips it).
// A value that is not a number (or an integer out of range) is an unhandled
// failure of severity stray_character; reaching the end of the input while a
// value is still expected is one of severity end_of_file; a line longer than
// max_line_kept (units.hpp) one of severity out_of_bounds. The failure message
// names the file and line number (or where the line held in memory came from),
// the item number and the value text.
#pragma once

#include <initializer_list>
#include "runtime/code_location.hpp"
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace rt {

// One variable of a free-form read.
using list_target = std::variant<float*, double*, int*>;

// Which variables a read gave a value: bit k stands for the k-th target (the
// first is bit 0). A null value, a slash or the end of a line held in memory
// leaves a variable unset. A read takes at most 64 variables.
using targets_set = std::uint64_t;
inline constexpr std::size_t max_list_targets = 64;

// Whether target `k` (0 = first) of a read is in `set`.
[[nodiscard]] constexpr bool target_was_set(targets_set set, std::size_t k) {
  return k < max_list_targets && ((set >> k) & 1u) != 0;
}

// Read the targets from unit `lun` (a file unit or console_in), starting at its
// next line and going on over as many lines as needed.
targets_set read_list(int lun, std::initializer_list<list_target> targets,
               rt::code_location where = rt::code_location::current());

// Read the targets from `line` alone: running out of the line while a value is
// still expected is the end-of-file failure; nothing continues on another line.
targets_set read_list_from_text(std::string_view line, std::initializer_list<list_target> targets,
                                rt::code_location where = rt::code_location::current());

// Where a line held in memory came from, for failure messages: record `number`
// of its kind `label`, read as the last line of unit `lun`
// ("station 12, line 57 of rupgeom.ctl"). Put into words only on a failure.
struct text_origin {
  std::string_view label;
  long number;
  int lun;
};

// The same, for a line that came from a unit.
targets_set read_list_from_text(std::string_view line, const text_origin& origin,
                                std::initializer_list<list_target> targets,
                                rt::code_location where = rt::code_location::current());

}  // namespace rt
