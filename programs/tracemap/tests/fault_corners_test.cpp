// Corner positions against values worked out independently from the rounding
// rule: every assignment rounded once to single precision, sine and cosine of a
// single-precision argument rounded to single. The expected values are exact
// (hexadecimal literals): the outline is compared byte for byte downstream, so
// one unit in the last place can change a written digit. The last four rows are
// inputs where one particular misplaced rounding changes a result.
#include <gtest/gtest.h>

#include <array>

#include "fault_corners.hpp"

namespace {

// One case: the arguments of a fault_corners call and the eight values it must produce. The rows
// fill it by position, so the order of the members is fixed by the table. Eight of them are
// neighbouring floats, and two swapped there would still compile.
struct corner_row {
  const char* what;
  float alat_ref, along_ref, strike, dip, s1, s2, w1, w2;
  // Element k holds corner k + 1, with w varying fastest: (s1, w1), (s1, w2), (s2, w1), (s2, w2).
  // This is not the ring order 1, 3, 4, 2, 1 in which tracemap writes them.
  std::array<float, 4> vlat, vlong;  // corners 1 to 4
};

// In the first row the dip direction is 90 + 90 = 180 degrees, due south, so w = 10 km moves
// corner 2 by 10 cos 30 = 8.66 km, from latitude 35 to about 34.922. Corner 4 lies slightly west
// of corner 3 because its lower mean latitude has a larger cosine, which shrinks the east offset.
// In the pole row the mean latitude of corner 4 is about 90.12, where the cosine is negative, so
// its tiny longitude offset has the opposite sign to that of corner 2.
const corner_row rows[] = {
    {"worked case: strike 90, dip 30",
     35.0f, -118.0f, 90.0f, 30.0f, 0.0f, 20.0f, 0.0f, 10.0f,
     {0x1.1800000000000p+5f, 0x1.17607e0000000p+5f, 0x1.1800000000000p+5f, 0x1.17607e0000000p+5f},
     {-0x1.d800000000000p+6f, -0x1.d800000000000p+6f, -0x1.d71f280000000p+6f, -0x1.d71f440000000p+6f}},
    {"dip 90: down-dip offsets vanish",
     40.5f, 20.25f, 45.0f, 90.0f, -5.0f, 15.0f, 2.0f, 12.0f,
     {0x1.43bee20000000p+5f, 0x1.43bee20000000p+5f, 0x1.44c35a0000000p+5f, 0x1.44c35a0000000p+5f},
     {0x1.4354c40000000p+4f, 0x1.4354c40000000p+4f, 0x1.46022e0000000p+4f, 0x1.46022e0000000p+4f}},
    {"dip 0: full width on the map",
     40.5f, 20.25f, 45.0f, 0.0f, -5.0f, 15.0f, 2.0f, 12.0f,
     {0x1.43a4d60000000p+5f, 0x1.43229a0000000p+5f, 0x1.44a94e0000000p+5f, 0x1.4427120000000p+5f},
     {0x1.4399460000000p+4f, 0x1.44ef960000000p+4f, 0x1.4646ae0000000p+4f, 0x1.479d000000000p+4f}},
    {"s and w reversed",
     35.0f, -118.0f, 90.0f, 30.0f, 20.0f, 0.0f, 10.0f, 0.0f,
     {0x1.17607e0000000p+5f, 0x1.1800000000000p+5f, 0x1.17607e0000000p+5f, 0x1.1800000000000p+5f},
     {-0x1.d71f440000000p+6f, -0x1.d71f280000000p+6f, -0x1.d800000000000p+6f, -0x1.d800000000000p+6f}},
    {"degenerate rectangle",
     -33.5f, 150.25f, 210.0f, 60.0f, 5.0f, 5.0f, 3.0f, 3.0f,
     {-0x1.0c41f00000000p+5f, -0x1.0c41f00000000p+5f, -0x1.0c41f00000000p+5f, -0x1.0c41f00000000p+5f},
     {0x1.2c6b040000000p+7f, 0x1.2c6b040000000p+7f, 0x1.2c6b040000000p+7f, 0x1.2c6b040000000p+7f}},
    {"beyond the pole, not clamped",
     89.9f, 0.0f, 0.0f, 90.0f, 0.0f, 50.0f, 0.0f, 5.0f,
     {0x1.67999a0000000p+6f, 0x1.67999a0000000p+6f, 0x1.69660e0000000p+6f, 0x1.69660e0000000p+6f},
     {0x0.0p+0f, -0x1.2e4ee00000000p-20f, 0x0.0p+0f, 0x1.e456ec0000000p-21f}},
    {"cosine of the mean latitude rounded to single",
     57.844f, -17.108f, 26.9f, 7.7f, -3.8f, 2.5f, 3.5f, 16.4f,
     {0x1.ce65320000000p+5f, 0x1.cdfaac0000000p+5f, 0x1.ceccae0000000p+5f, 0x1.ce62260000000p+5f},
     {-0x1.115b560000000p+4f, -0x1.0e476a0000000p+4f, -0x1.1095fa0000000p+4f, -0x1.0d81a60000000p+4f}},
    {"three-factor product rounded once",
     -0.027f, 58.482f, 164.6f, 28.6f, -0.1f, 59.7f, 4.2f, 19.2f,
     {-0x1.1e39840000000p-5f, -0x1.0ff09c0000000p-4f, -0x1.1b5a760000000p-1f, -0x1.2b74f20000000p-1f},
     {0x1.d3992a0000000p+5f, 0x1.d2af500000000p+5f, 0x1.d4bda60000000p+5f, 0x1.d3d3cc0000000p+5f}},
    {"strike + 90 not rounded on its own",
     6.201f, 5.337f, 204.7f, 17.5f, -24.5f, 12.2f, 4.2f, 24.8f,
     {0x1.9aa37c0000000p+2f, 0x1.9f5d220000000p+2f, 0x1.8772ac0000000p+2f, 0x1.8c2c520000000p+2f},
     {0x1.59639a0000000p+2f, 0x1.4f0d7e0000000p+2f, 0x1.5082900000000p+2f, 0x1.462d0e0000000p+2f}},
    {"longitude divisor kept in double",
     -43.659f, -1.272f, 301.4f, 77.1f, -8.7f, 57.0f, 1.4f, 8.4f,
     {-0x1.5d94340000000p+5f, -0x1.5d7ba40000000p+5f, -0x1.5b1dc00000000p+5f, -0x1.5b052e0000000p+5f},
     {-0x1.2d79880000000p+0f, -0x1.2ae2b20000000p+0f, -0x1.df98400000000p+0f, -0x1.dcfe920000000p+0f}},
};

TEST(tracemap_fault_corners, exact_single_precision_results) {
  for (const corner_row& row : rows) {
    SCOPED_TRACE(row.what);
    // Fresh arrays for each row, so a corner left unwritten cannot pass on the previous row's
    // result.
    std::array<float, 4> vlat{};
    std::array<float, 4> vlong{};
    fault_corners(row.alat_ref, row.along_ref, row.strike, row.dip, {row.s1, row.s2}, {row.w1, row.w2}, vlat, vlong);
    for (std::size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE("corner " + std::to_string(k + 1));
      // EXPECT_EQ compares floats exactly, whereas EXPECT_FLOAT_EQ would accept a difference of a
      // few units in the last place. A mismatch does not end the loop, so one run reports every
      // wrong corner.
      EXPECT_EQ(vlat[k], row.vlat[k]);
      EXPECT_EQ(vlong[k], row.vlong[k]);
    }
  }
}

}  // namespace
