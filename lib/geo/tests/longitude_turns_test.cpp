// The longitude reduction across the 180th meridian. Exact comparisons
// throughout: the reduction removes whole turns without rounding.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "geo/longitude_turns.hpp"

namespace {

struct reduction_row {
  double dlong;
  double reduced;
};

TEST(longitude_turns, differences_in_range_are_unchanged) {
  const double just_above_minus_180 = std::nextafter(-180.0, 0.0);
  for (const double d : {0.0, 0.75, -0.75, 179.75, 180.0, -179.75, just_above_minus_180, 1.0e-30}) {
    EXPECT_EQ(geo::reduce_longitude_turns(d), d) << d;
  }
  EXPECT_TRUE(std::signbit(geo::reduce_longitude_turns(-0.0)));
}

TEST(longitude_turns, whole_turns_are_removed) {
  const reduction_row rows[] = {
      {-180.0, 180.0},           // the lower end belongs to the upper one
      {180.25, -179.75},
      {-359.25, 0.75},           // 179.5 to -179.75: a short step east
      {359.0, -1.0},             // -179.5 to 179.5: a short step west
      {540.0, 180.0},
      {-540.0, 180.0},
      {1000.0, -80.0},
      {-1000.0, 80.0},
      {1.0e10 + 0.25, -79.75},   // 27777777 turns and 280.25 degrees
      {1.0000000150474662e30, 120.0},   // the single value 1E30 is 120 mod 360
      {-1.0000000150474662e30, -120.0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(geo::reduce_longitude_turns(row.dlong), row.reduced) << row.dlong;
  }
  // Just above 180: exactly 360 less, still inside the range.
  const double above = std::nextafter(180.0, 360.0);
  EXPECT_EQ(geo::reduce_longitude_turns(above), above - 360.0);
}

TEST(longitude_turns, non_finite_differences_are_left_as_they_are) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(geo::reduce_longitude_turns(inf), inf);
  EXPECT_EQ(geo::reduce_longitude_turns(-inf), -inf);
  EXPECT_TRUE(std::isnan(geo::reduce_longitude_turns(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
