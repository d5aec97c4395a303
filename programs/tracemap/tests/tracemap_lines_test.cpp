// The lines of the tracemap outline, built by the program's own builders and
// compared with the texts of the outline.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tracemap_lines.hpp"

namespace {

// The four texts of a group, and of one whose values overflow their fields.
TEST(tracemap_lines, descriptive_texts) {
  EXPECT_EQ(reference_point_text(-33.5f, 150.25f), "ref_lat= -33.500 ref_long=  150.250");
  EXPECT_EQ(reference_depth_text(7.5f), "ref_depth=  7.500");
  EXPECT_EQ(orientation_text(210.0f, 60.0f), "strike=  210.0 dip=  60.0");
  EXPECT_EQ(extent_text({-5.0f, 15.0f}, {2.0f, 12.0f}), "s1, s2=  -5.0  15.0; w1, w2=   2.0  12.0");

  EXPECT_EQ(reference_point_text(-100.0f, -999.9f), "ref_lat= ******* ref_long= -999.900");
  EXPECT_EQ(reference_point_text(12.5f, -1000.0f), "ref_lat=  12.500 ref_long= ********");
  EXPECT_EQ(reference_depth_text(100.0f), "ref_depth= ******");
  EXPECT_EQ(reference_depth_text(99.999f), "ref_depth= 99.999");
  EXPECT_EQ(orientation_text(10000.0f, -10.0f), "strike= ****** dip= -10.0");
  EXPECT_EQ(extent_text({-100.0f, 20.0f}, {0.0f, 1000.0f}), "s1, s2= *****  20.0; w1, w2=   0.0 *****");
}

TEST(tracemap_lines, vertex_line) {
  const struct {
    int i;
    float vlat, vlong;
    const char* fault_info;
    const char* expected;
  } cases[] = {
      {1, 40.4682f, 20.2082f, "Vertical fault", "      1  40.4682   20.2082 \"Vertical fault\""},
      {3, -33.5322f, 150.209f, "ref_depth=  7.500", "      3 -33.5322  150.2090 \"ref_depth=  7.500\""},
      // Too wide for the fields: asterisks, the columns kept.
      {4, -100.0f, -1000.0f, "strike= 9999.9 dip= -99.9", "      4 ******** ********* \"strike= 9999.9 dip= -99.9\""},
      // An empty text still has its quotes; other bytes pass through.
      {5, 0.0f, -0.0f, "", "      5   0.0000    0.0000 \"\""},
      {2, 47.6235f, 8.6766f, "Z\xc3\xbcrich", "      2  47.6235    8.6766 \"Z\xc3\xbcrich\""},
  };
  for (const auto& c : cases) EXPECT_EQ(vertex_line(c.i, c.vlat, c.vlong, c.fault_info), c.expected) << c.expected;
}

}  // namespace
