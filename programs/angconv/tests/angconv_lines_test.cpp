// The lines of angconv, built by the program's own builders and compared with
// the texts of the console and the results file.
#include <gtest/gtest.h>

#include "angconv_lines.hpp"

namespace {

TEST(angconv_lines, console_degrees_line) {
  EXPECT_EQ(console_degrees_line(0.5f), " Degrees =     0.50000");
  EXPECT_EQ(console_degrees_line(-10.5f), " Degrees =   -10.50000");
  EXPECT_EQ(console_degrees_line(12346.666f), " Degrees =  **********");
}

// The integer parts are truncated toward zero and keep the sign of a negative
// part; a part that no field could show fills its field with asterisks.
TEST(angconv_lines, entry_line) {
  const struct {
    float d, am, s, degrees;
    const char* expected;
  } cases[] = {
      {0.0f, 30.0f, 0.0f, 0.5f, "    0d 30m  0.00s =     0.50000 degrees"},
      {-0.0f, 30.0f, 30.0f, -0.508333f, "    0d 30m 30.00s =    -0.50833 degrees"},
      {-10.0f, 30.0f, 0.0f, -10.5f, "  -10d 30m  0.00s =   -10.50000 degrees"},
      {10.9f, -0.5f, 42.0f, 10.7f, "   10d  0m 42.00s =    10.70000 degrees"},
      {12345.0f, 100.0f, 100.0f, 12346.666f, " ****d **m *****s =  ********** degrees"},
      {-1000.0f, 0.0f, 0.0f, -1000.0f, " ****d  0m  0.00s =  ********** degrees"},
      {1e20f, 0.0f, 0.0f, 1e20f, " ****d  0m  0.00s =  ********** degrees"},
  };
  for (const auto& c : cases) EXPECT_EQ(entry_line(c.d, c.am, c.s, c.degrees), c.expected) << c.expected;
}

// The code right-aligned in four columns: a shorter one padded on the left, a
// longer one cut to its first four characters, an empty one left blank.
TEST(angconv_lines, station_degrees_line) {
  const struct {
    const char* stacode;
    int nc_stacode;
    float alat, along;
    const char* expected;
  } cases[] = {
      {"ABCD", 4, 34.5f, -118.25f, "ABCD  34.50000 -118.25000"},
      {"ab  ", 2, 1.51f, -118.034164f, "  ab   1.51000 -118.03416"},
      {"LNG ", 3, 10.0f, 20.000833f, " LNG  10.00000   20.00083"},
      {"ABCD", 7, 1.0f, 2.0f, "ABCD   1.00000    2.00000"},
      {"    ", 0, 1.51f, -118.034164f, "       1.51000 -118.03416"},
      {"ABCD", 4, -100.0f, -1000.0f, "ABCD ********* **********"},
  };
  for (const auto& c : cases) {
    rt::record line;
    EXPECT_EQ(station_degrees_line(line, c.stacode, c.nc_stacode, c.alat, c.along), c.expected) << c.expected;
  }
}

}  // namespace
