// The lines of the twopoint results, built by the program's own builders and
// compared with the texts of the report.
#include <gtest/gtest.h>

#include <string>

#include "twopoint_lines.hpp"

namespace {

TEST(twopoint_lines, setting_line) {
  const struct {
    float sign_west_longitude;
    const char* expected;
  } cases[] = {
      {-1.0f, "  sign_west_longitude =   -1.0"},
      {1.0f, "  sign_west_longitude =    1.0"},
      {1000.0f, "  sign_west_longitude =  *****"},  // too wide for its 5 columns
  };
  for (const auto& c : cases) EXPECT_EQ(setting_line(c.sign_west_longitude), c.expected);
}

TEST(twopoint_lines, result_line_has_70_columns) {
  const struct {
    const char* what;
    float rdeg, rkm, az, baz;
    const char* expected;
  } cases[] = {
      {"two identical points", 0.0f, 0.0f, 0.0f, 0.0f,
       "  dst(degree), dst(km), az, baz =   0.000E+00  0.000E+00   0.00   0.00"},
      {"Northridge to Pasadena", 0.3101f, 34.48f, 101.89f, 282.1f,
       "  dst(degree), dst(km), az, baz =   3.101E-01  3.448E+01 101.89 282.10"},
      {"Tohoku to Tokyo", 3.405f, 378.6f, 220.63f, 39.0f,
       "  dst(degree), dst(km), az, baz =   3.405E+00  3.786E+02 220.63  39.00"},
  };
  for (const auto& c : cases) {
    rt::record record;
    const std::string line(result_line(record, c.rdeg, c.rkm, c.az, c.baz));
    EXPECT_EQ(line, c.expected) << c.what;
    EXPECT_EQ(line.size(), 70U) << c.what;
  }
}

// The read point in double precision, and the same point rounded to single.
TEST(twopoint_lines, point_line_in_double_and_in_single) {
  rt::list_line line;
  EXPECT_EQ(point_line(line, 35.0, -118.5), " 35.00000000000000 -118.5000000000000");
  EXPECT_EQ(point_line(line, 34.213, -118.537), " 34.21300000000000 -118.5370000000000");
  EXPECT_EQ(point_line(line, 34.213f, -118.537f), " 34.2130013 -118.537003");
  EXPECT_EQ(point_line(line, 34.1484f, -118.1711f), " 34.1483994 -118.171097");
}

}  // namespace
