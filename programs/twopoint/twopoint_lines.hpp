// The lines of the twopoint results that carry numbers.
#pragma once

#include <string>
#include <string_view>

#include "runtime/fixed_fields.hpp"
#include "runtime/list_output.hpp"

// The setting of the longitude sign, as echoed on the console and in the
// results: " " and " sign_west_longitude = " followed by a blank and the value
// in 5 columns with 1 decimal.
[[nodiscard]] std::string setting_line(float sign_west_longitude);

// The 70-column result line of one distance computation, formed in `line` (kept
// by the caller from pair to pair, so that a pair allocates nothing): rdeg and
// rkm (degrees and km) each in 10 columns with 3 decimals in scientific form,
// az and baz (degrees) each in 6 columns with 2 decimals, every field behind
// one blank. The view is valid until `line` changes.
std::string_view result_line(rt::record& line, float rdeg, float rkm, float az, float baz);

// The free-form line of one point, formed in `line`, latitude then longitude:
// the values as read (double precision), and the same rounded to single (the
// single block).
std::string_view point_line(rt::list_line& line, double alat, double along);
std::string_view point_line(rt::list_line& line, float alat, float along);
