// The sphere offsets across the 180th meridian: the offsets of a pair must not
// depend on which side of the meridian its longitudes are written (exactly).

#include <gtest/gtest.h>

#include "sphere_offsets.hpp"

namespace {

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
