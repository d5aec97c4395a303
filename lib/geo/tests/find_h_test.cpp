// find_h: region codes and distances of a point against an axis-parallel
// rectangle, with the test order deciding the dividing lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "float_checks.hpp"
#include "geo/rupgeomf.hpp"
#include "runtime/units.hpp"

namespace {

using geo_test::inf_f;
using geo_test::nan_f;

struct find_h_case {
  const char* name;
  float rx, rz, w1, w2, s1, s2;
  int icase;
  float h;
};

// Rectangle s 0..10 (first coordinate) by w 0..5 (second coordinate) unless
// a row says otherwise. Corner distances are the single root of the single
// sum of squares.
const find_h_case find_h_cases[] = {
    // One point in each of the nine regions.
    {"inside", 4.0f, 2.0f, 0.0f, 5.0f, 0.0f, 10.0f, 5, 0.0f},
    {"before s1, beyond the top edge", -3.0f, -4.0f, 0.0f, 5.0f, 0.0f, 10.0f, 7, 5.0f},
    {"beyond the top edge", 4.0f, -2.0f, 0.0f, 5.0f, 0.0f, 10.0f, 4, 2.0f},
    {"after s2, beyond the top edge", 12.0f, -1.0f, 0.0f, 5.0f, 0.0f, 10.0f, 1, 2.23606801f},
    {"after s2", 12.0f, 2.0f, 0.0f, 5.0f, 0.0f, 10.0f, 2, 2.0f},
    {"after s2, beyond the bottom edge", 13.0f, 9.0f, 0.0f, 5.0f, 0.0f, 10.0f, 3, 5.0f},
    {"beyond the bottom edge", 4.0f, 8.0f, 0.0f, 5.0f, 0.0f, 10.0f, 6, 3.0f},
    {"before s1, beyond the bottom edge", -3.0f, 9.0f, 0.0f, 5.0f, 0.0f, 10.0f, 9, 5.0f},
    {"before s1", -2.0f, 2.0f, 0.0f, 5.0f, 0.0f, 10.0f, 8, 2.0f},
    {"inside, off the grid", 0.1f, 0.2f, 0.0f, 5.0f, 0.0f, 10.0f, 5, 0.0f},
    // The four corners.
    {"corner (s1, w1)", 0.0f, 0.0f, 0.0f, 5.0f, 0.0f, 10.0f, 7, 0.0f},
    {"corner (s2, w1)", 10.0f, 0.0f, 0.0f, 5.0f, 0.0f, 10.0f, 4, 0.0f},
    {"corner (s2, w2)", 10.0f, 5.0f, 0.0f, 5.0f, 0.0f, 10.0f, 2, 0.0f},
    {"corner (s1, w2)", 0.0f, 5.0f, 0.0f, 5.0f, 0.0f, 10.0f, 6, 0.0f},
    // rz = w1: always the top row.
    {"rz = w1 before s1", -1.0f, 0.0f, 0.0f, 5.0f, 0.0f, 10.0f, 7, 1.0f},
    {"rz = w1 over the rectangle", 5.0f, 0.0f, 0.0f, 5.0f, 0.0f, 10.0f, 4, 0.0f},
    {"rz = w1 after s2", 11.0f, 0.0f, 0.0f, 5.0f, 0.0f, 10.0f, 1, 1.0f},
    // rx = s1: 7, then 8, then 6.
    {"rx = s1 beyond the top edge", 0.0f, -1.0f, 0.0f, 5.0f, 0.0f, 10.0f, 7, 1.0f},
    {"rx = s1 between the edges", 0.0f, 2.0f, 0.0f, 5.0f, 0.0f, 10.0f, 8, 0.0f},
    {"rx = s1 beyond the bottom edge", 0.0f, 7.0f, 0.0f, 5.0f, 0.0f, 10.0f, 6, 2.0f},
    // rx = s2: 4, then 2, then 3.
    {"rx = s2 beyond the top edge", 10.0f, -1.0f, 0.0f, 5.0f, 0.0f, 10.0f, 4, 1.0f},
    {"rx = s2 between the edges", 10.0f, 3.0f, 0.0f, 5.0f, 0.0f, 10.0f, 2, 0.0f},
    {"rx = s2 beyond the bottom edge", 10.0f, 7.0f, 0.0f, 5.0f, 0.0f, 10.0f, 3, 2.0f},
    // rz = w2: 9, then 6, then 2.
    {"rz = w2 before s1", -1.0f, 5.0f, 0.0f, 5.0f, 0.0f, 10.0f, 9, 1.0f},
    {"rz = w2 over the rectangle", 3.0f, 5.0f, 0.0f, 5.0f, 0.0f, 10.0f, 6, 0.0f},
    {"rz = w2 after s2", 12.0f, 5.0f, 0.0f, 5.0f, 0.0f, 10.0f, 2, 2.0f},
    // Degenerate rectangles place their own points with distance 0.
    {"s1 = s2", 3.0f, 2.0f, 0.0f, 5.0f, 3.0f, 3.0f, 2, 0.0f},
    {"w1 = w2", 4.0f, 2.0f, 2.0f, 2.0f, 0.0f, 10.0f, 4, 0.0f},
    // Reversed second-coordinate bounds (w1 8 above w2 5): rz <= w1 gives
    // 7, 4, 1 and rz > w1 gives 3, 6, 9, each with its own row's formula.
    {"reversed, rz below w1 over the rectangle", 4.0f, 7.0f, 8.0f, 5.0f, 0.0f, 10.0f, 4, 1.0f},
    {"reversed, rz = w1", 4.0f, 8.0f, 8.0f, 5.0f, 0.0f, 10.0f, 4, 0.0f},
    {"reversed, rz below w1 before s1", -2.0f, 6.0f, 8.0f, 5.0f, 0.0f, 10.0f, 7, 2.82842708f},
    {"reversed, rz below w1 after s2", 12.0f, 6.0f, 8.0f, 5.0f, 0.0f, 10.0f, 1, 2.82842708f},
    {"reversed, rz beyond w1 over the rectangle", 4.0f, 9.0f, 8.0f, 5.0f, 0.0f, 10.0f, 6, 4.0f},
    {"reversed, rz beyond w1 after s2", 12.0f, 9.0f, 8.0f, 5.0f, 0.0f, 10.0f, 3, 4.47213602f},
    {"reversed, rz beyond w1 before s1", -2.0f, 9.0f, 8.0f, 5.0f, 0.0f, 10.0f, 9, 4.47213602f},
    // Infinities are ordinary values.
    {"infinitely far after s2", inf_f, 2.0f, 0.0f, 5.0f, 0.0f, 10.0f, 2, inf_f},
    {"infinitely far off the (s1, w1) corner", -inf_f, -inf_f, 0.0f, 5.0f, 0.0f, 10.0f, 7, inf_f},
};

TEST(find_h, regions_and_distances) {
  for (const find_h_case& c : find_h_cases) {
    SCOPED_TRACE(c.name);
    float h = -1.0f;
    int icase = -1;
    geo::find_h(c.rx, c.rz, c.w1, c.w2, c.s1, c.s2, h, icase);
    EXPECT_EQ(icase, c.icase);
    EXPECT_SAME_FLOAT(h, c.h);
  }
}

// A NaN that fails all nine tests: one console line per call, and the outputs
// keep what they held.
TEST(find_h, nan_places_no_region) {
  const struct {
    const char* name;
    float rx, rz, w1, w2, s1, s2;
  } rows[] = {
      {"rx", nan_f, 2.0f, 0.0f, 5.0f, 0.0f, 10.0f},
      {"rz", 4.0f, nan_f, 0.0f, 5.0f, 0.0f, 10.0f},
      {"w1", 4.0f, 2.0f, nan_f, 5.0f, 0.0f, 10.0f},
      {"w2", 4.0f, 2.0f, 0.0f, nan_f, 0.0f, 10.0f},
      {"s1", 4.0f, 2.0f, 0.0f, 5.0f, nan_f, 10.0f},
      {"s2", 4.0f, 2.0f, 0.0f, 5.0f, 0.0f, nan_f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    float h = 123.0f;
    int icase = 42;
    rt::flush_console();
    ::testing::internal::CaptureStdout();
    geo::find_h(r.rx, r.rz, r.w1, r.w2, r.s1, r.s2, h, icase);
    rt::flush_console();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " ERROR: Region not found in find_h\n");
    EXPECT_EQ(h, 123.0f);
    EXPECT_EQ(icase, 42);
  }
}

}  // namespace
