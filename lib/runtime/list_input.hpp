// Free-form (list-directed) reading of numbers.
//
// Values are separated by blanks, tabs, a comma (with optional blanks around it)
// or line ends. A read that finds too few values on its line continues on the
// following lines (blank lines are passed over); the rest of the line on which
// the read's last value stands is ignored, so "3.0 km" reads 3.0.
//   - Two commas in a row (blanks between them allowed), or a comma before the
//     first value of the read, give a null value: that variable keeps its value.
//   - A slash ends the read; the remaining variables keep their values.
//   - r*value stands for r copies of value, r* for r null values (r >= 1).
//   - A real converts to the nearest single (float target) or double (double
//     target) value; forms: [sign]digits[.digits][exponent] with the exponent
//     letter E, D or Q in either case (or a sign directly after the digits),
//     INF, INFINITY and NAN in any case. -0 reads as a negative zero.
//   - An integer target takes [sign]digits only, within the 32-bit range.
// A value that is not a number (or an integer out of range) is an unhandled
// failure of severity stray_character; reaching the end of the input while a
// value is still expected is one of severity end_of_file. The failure message
// names the unit (or the internal line) and the item number.
#pragma once

#include <initializer_list>
#include <source_location>
#include <string_view>
#include <variant>

namespace rt {

// One variable of a free-form read.
using list_target = std::variant<float*, double*, int*>;

// Read the targets from unit `lun` (a file unit or console_in), starting at its
// next line and going on over as many lines as needed.
void read_list(int lun, std::initializer_list<list_target> targets,
               std::source_location where = std::source_location::current());

// Read the targets from `line` alone: running out of the line while a value is
// still expected is the end-of-file failure; nothing continues on another line.
void read_list_from_text(std::string_view line, std::initializer_list<list_target> targets,
                         std::source_location where = std::source_location::current());

}  // namespace rt
