// The lines of angconv that carry numbers: the console answer and the results
// line of an angle typed on the console, and the results line of a station.
#pragma once

#include <string>
#include <string_view>

#include "runtime/fixed_fields.hpp"

// The console answer to one entry: " Degrees = ", a blank and the decimal
// degrees in 10 columns with 5 decimals.
[[nodiscard]] std::string console_degrees_line(float degrees);

// The results line of one console entry d degrees, am minutes, s seconds: the
// integer parts of d (4 columns) and am (2 columns), truncated toward zero,
// each followed by its letter, s in 5 columns with 2 decimals and "s = ", then
// the decimal degrees in 10 columns with 5 decimals and " degrees". An integer
// part beyond any integer its field could show (or NaN) fills it with
// asterisks, as does a value too wide for its fixed field.
[[nodiscard]] std::string entry_line(float d, float am, float s, float degrees);

// The results line of one station: its code right-aligned in 4 columns, a
// blank, the latitude in 9 columns and, after a blank, the longitude in 10
// columns, both in decimal degrees with 5 decimals.
// stacode (in): the code as read, at least four characters; nc_stacode (in)
//   its length, of which only the first four characters are kept.
// The line is formed in `line`, kept by the caller from station to station so
// that a station allocates nothing; the view is valid until `line` changes.
std::string_view station_degrees_line(rt::record& line, std::string_view stacode, int nc_stacode, float alat,
                                      float along);
