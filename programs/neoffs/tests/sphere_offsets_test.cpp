// The longitude reduction of the sphere formula and the sphere offsets across
// the 180th meridian. Exact comparisons throughout: the reduction removes whole
// turns without rounding, and the offsets of a pair must not depend on which
// side of the meridian its longitudes are written.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "sphere_offsets.hpp"

namespace {

struct reduction_row {
  double dlong;
  double reduced;
};

TEST(neoffs_sphere, differences_in_range_are_unchanged) {
  const double just_above_minus_180 = std::nextafter(-180.0, 0.0);
  for (const double d : {0.0, 0.75, -0.75, 179.75, 180.0, -179.75, just_above_minus_180, 1.0e-30}) {
    EXPECT_EQ(reduced_longitude_difference(d), d) << d;
  }
  EXPECT_TRUE(std::signbit(reduced_longitude_difference(-0.0)));
}

TEST(neoffs_sphere, whole_turns_are_removed) {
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
    EXPECT_EQ(reduced_longitude_difference(row.dlong), row.reduced) << row.dlong;
  }
  // Just above 180: exactly 360 less, still inside the range.
  const double above = std::nextafter(180.0, 360.0);
  EXPECT_EQ(reduced_longitude_difference(above), above - 360.0);
}

TEST(neoffs_sphere, non_finite_differences_are_left_as_they_are) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(reduced_longitude_difference(inf), inf);
  EXPECT_EQ(reduced_longitude_difference(-inf), -inf);
  EXPECT_TRUE(std::isnan(reduced_longitude_difference(std::numeric_limits<double>::quiet_NaN())));
}

TEST(neoffs_sphere, a_pair_across_the_meridian_matches_the_same_pair_shifted) {
  float vn_across = 0.0f, ve_across = 0.0f, vn_shifted = 0.0f, ve_shifted = 0.0f;
  // 179.5 to -179.75 and -0.5 to 0.25 are both 0.75 degrees east.
  sphere_offsets(10.5f, -179.75f, 10.0f, 179.5f, vn_across, ve_across);
  sphere_offsets(10.5f, 0.25f, 10.0f, -0.5f, vn_shifted, ve_shifted);
  EXPECT_EQ(vn_across, vn_shifted);
  EXPECT_EQ(ve_across, ve_shifted);
  EXPECT_GT(ve_across, 0.0f);
  EXPECT_LT(ve_across, 100.0f);

  sphere_offsets(-20.0f, 179.5f, -20.0f, -179.5f, vn_across, ve_across);
  sphere_offsets(-20.0f, -0.5f, -20.0f, 0.5f, vn_shifted, ve_shifted);
  EXPECT_EQ(ve_across, ve_shifted);
  EXPECT_LT(ve_across, 0.0f);
}

}  // namespace
