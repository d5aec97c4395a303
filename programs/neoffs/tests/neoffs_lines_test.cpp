// The values lines of the neoffs results, built by the program's own builder
// and compared with the texts of the report.
#include <gtest/gtest.h>

#include "neoffs_lines.hpp"

namespace {

TEST(neoffs_lines, values_line) {
  EXPECT_EQ(values_line(" Ref. lat, long. = ", {10.0f, 179.5f}), " Ref. lat, long. =    10.00000  179.50000");
  EXPECT_EQ(values_line(" vlat, vlong = ", {-20.0f, -179.5f}), " vlat, vlong =   -20.00000 -179.50000");
  EXPECT_EQ(values_line(" Using Richter tables: Distance north, east, dist (km) = ", {0.0f, -104.6498f, 104.6498f}),
            " Using Richter tables: Distance north, east, dist (km) =     0.00000 -104.64980  104.64980");
  // Four integer digits still fit; a fifth fills the field with asterisks.
  EXPECT_EQ(values_line(" Using sphere approx : Distance north, east, dist (km) = ", {0.0f, 6845.563f, 12345.0f}),
            " Using sphere approx : Distance north, east, dist (km) =     0.00000 6845.56299 **********");
  EXPECT_EQ(values_line(" no values", {}), " no values");
}

}  // namespace
