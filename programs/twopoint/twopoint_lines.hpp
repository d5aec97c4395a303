// The lines of the twopoint results that carry numbers.
#pragma once

#include <string>

// The setting of the longitude sign, as echoed on the console and in the
// results: " " and " sign_west_longitude = " followed by a blank and the value
// in 5 columns with 1 decimal.
[[nodiscard]] std::string setting_line(float sign_west_longitude);

// The 70-column result line of one distance computation: rdeg and rkm (degrees
// and km) each in 10 columns with 3 decimals in scientific form, az and baz
// (degrees) each in 6 columns with 2 decimals, every field behind one blank.
[[nodiscard]] std::string result_line(float rdeg, float rkm, float az, float baz);

// The free-form line of one point, latitude then longitude: the values as read
// (double precision), and the same rounded to single (the single block).
[[nodiscard]] std::string point_line(double alat, double along);
[[nodiscard]] std::string point_line(float alat, float along);
