// The segment echo line of the rupgeom report, built by the program's own
// builder and compared with the text of the report.
#include <gtest/gtest.h>

#include <string>

#include "report_lines.hpp"

namespace {

TEST(report_lines, segment_echo_line_has_88_columns) {
  const struct {
    float N_ref, E_ref, elev_ref, h_ref, strike_f, dip_f, s1, s2, w1, w2;
    const char* expected;
  } cases[] = {
      {34.0f, -118.0f, 0.0f, 5.0f, 90.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f,
       "  34.00000 -118.00000      0.0      5.00   90.00   45.00    0.00   10.00    0.00   10.00"},
      // Cartesian km, a negative elevation and limits off the reference point.
      {-12.5f, 3.25f, -150.0f, 1.0f, 10.0f, 90.0f, -5.0f, 15.5f, 2.0f, 12.0f,
       " -12.50000    3.25000   -150.0      1.00   10.00   90.00   -5.00   15.50    2.00   12.00"},
      // Too wide for the fields: asterisks, the columns kept.
      {1000.0f, -1000.0f, 1.0e5f, 10000.0f, 10000.0f, -1000.0f, -1000.0f, 10000.0f, 0.0f, 0.0f,
       " ********* **********  *******   ******* ******* ******* ******* *******    0.00    0.00"},
  };
  for (const auto& c : cases) {
    const std::string line = segment_echo_line(c.N_ref, c.E_ref, c.elev_ref, c.h_ref, c.strike_f, c.dip_f, c.s1,
                                               c.s2, c.w1, c.w2);
    EXPECT_EQ(line, c.expected);
    EXPECT_EQ(line.size(), 88U);
  }
}

}  // namespace
