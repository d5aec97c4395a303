// neoffs_f, its table search locate, and the coverage test neoffs_f_covers.
//
// Expected offsets follow the single-precision rule (one rounding per
// assignment, the radian argument rounded before the cosine) with the table
// values as tabulated, worked out independently; they are compared exactly.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "float_checks.hpp"
#include "geo/neoffs_f.hpp"

namespace {

using geo_test::inf_f;
using geo_test::nan_f;

struct offsets {
  float d_sta_n, d_sta_e;
};

offsets run_neoffs_f(float alat_sta, float along_sta, float alat_ref, float along_ref) {
  offsets o{-1.0f, -1.0f};
  geo::neoffs_f(alat_sta, along_sta, alat_ref, along_ref, o.d_sta_n, o.d_sta_e);
  return o;
}

// A reference latitude of a whole degree k reads row k alone (weight 0; at 70
// weight 1 on the interval from 69 to 70). The station lies 1 degree north
// and 1 degree east, so the offsets are 60 times the row's b_tbl value and 60
// times cos(k) times its adcoslat_tbl value: every row of both tables is
// pinned, the 38-degree b_tbl row 1.849992 included.
struct whole_degree_row {
  int alat_ref;
  float d_sta_n, d_sta_e;
};

const whole_degree_row whole_degree_rows[] = {
    {0, 110.568481f, 111.321899f},
    {1, 110.568779f, 111.305183f},
    {2, 110.569794f, 111.254623f},
    {3, 110.57148f, 111.170418f},
    {4, 110.573883f, 111.052589f},
    {5, 110.576996f, 110.901215f},
    {6, 110.580658f, 110.716179f},
    {7, 110.585106f, 110.497665f},
    {8, 110.590202f, 110.245773f},
    {9, 110.595901f, 109.960533f},
    {10, 110.602318f, 109.641891f},
    {11, 110.609276f, 109.290146f},
    {12, 110.61702f, 108.905273f},
    {13, 110.625298f, 108.487312f},
    {14, 110.634178f, 108.036591f},
    {15, 110.643715f, 107.553093f},
    {16, 110.653801f, 107.036987f},
    {17, 110.664482f, 106.48848f},
    {18, 110.675697f, 105.907715f},
    {19, 110.687523f, 105.294701f},
    {20, 110.699883f, 104.649803f},
    {21, 110.712784f, 103.973206f},
    {22, 110.726227f, 103.264992f},
    {23, 110.740074f, 102.525375f},
    {24, 110.754417f, 101.754562f},
    {25, 110.76918f, 100.952972f},
    {26, 110.784477f, 100.120605f},
    {27, 110.800201f, 99.2578201f},
    {28, 110.816284f, 98.3647766f},
    {29, 110.832779f, 97.4418945f},
    {30, 110.849701f, 96.4892807f},
    {31, 110.866859f, 95.5072784f},
    {32, 110.884384f, 94.4962311f},
    {33, 110.902321f, 93.4562912f},
    {34, 110.92038f, 92.3878403f},
    {35, 110.938797f, 91.2912979f},
    {36, 110.957397f, 90.1667938f},
    {37, 110.976295f, 89.0147858f},
    {38, 110.999519f, 87.8356247f},
    {39, 111.014519f, 86.6296005f},
    {40, 111.033897f, 85.3969803f},
    {41, 111.053406f, 84.1383743f},
    {42, 111.073021f, 82.8539886f},
    {43, 111.092575f, 81.5442123f},
    {44, 111.112381f, 80.2093964f},
    {45, 111.132126f, 78.8499832f},
    {46, 111.151855f, 77.4664917f},
    {47, 111.1716f, 76.0592117f},
    {48, 111.191284f, 74.628479f},
    {49, 111.210899f, 73.1748962f},
    {50, 111.230522f, 71.6988907f},
    {51, 111.249901f, 70.2008209f},
    {52, 111.269218f, 68.6810837f},
    {53, 111.2883f, 67.1403122f},
    {54, 111.30732f, 65.5787811f},
    {55, 111.325981f, 63.9970932f},
    {56, 111.344521f, 62.3956909f},
    {57, 111.362701f, 60.775116f},
    {58, 111.380707f, 59.1356812f},
    {59, 111.398399f, 57.478096f},
    {60, 111.41568f, 55.8028145f},
    {61, 111.432716f, 54.1101913f},
    {62, 111.449394f, 52.4008904f},
    {63, 111.465721f, 50.6753922f},
    {64, 111.481499f, 48.9342918f},
    {65, 111.496979f, 47.17799f},
    {66, 111.511978f, 45.4071083f},
    {67, 111.526505f, 43.6222191f},
    {68, 111.540474f, 41.8237877f},
    {69, 111.5541f, 40.0123787f},
    {70, 111.567123f, 38.1886177f},
};

TEST(neoffs_f, whole_degree_reference_latitudes_read_one_row) {
  for (const whole_degree_row& r : whole_degree_rows) {
    SCOPED_TRACE(r.alat_ref);
    const auto k = static_cast<float>(r.alat_ref);
    const offsets o = run_neoffs_f(k + 1.0f, 1.0f, k, 0.0f);
    EXPECT_SAME_FLOAT(o.d_sta_n, r.d_sta_n);
    EXPECT_SAME_FLOAT(o.d_sta_e, r.d_sta_e);
  }
}

struct offset_case {
  const char* name;
  float alat_sta, along_sta, alat_ref, along_ref;
  offsets expected;
};

const offset_case offset_cases[] = {
    // 60 minutes times the 34-degree b_tbl row; 30 minutes times cos(34)
    // times the 34-degree adcoslat_tbl row.
    {"southern California pair", 35.0f, -117.5f, 34.0f, -118.0f, {110.92038f, 46.1939201f}},
    {"station at the reference point", 34.0f, -118.0f, 34.0f, -118.0f, {0.0f, 0.0f}},
    // Each factor halfway between its 35- and 36-degree rows.
    {"35.5 degrees north", 36.5f, 1.0f, 35.5f, 0.0f, {110.948097f, 90.7325134f}},
    {"35.5 degrees south uses the northern factors", -34.5f, 1.0f, -35.5f, 0.0f, {110.948097f, 90.7325134f}},
    // Between the rows either side of the unsmoothed 38-degree row.
    {"37.5 degrees", 38.5f, 1.0f, 37.5f, 0.0f, {110.987907f, 88.4285812f}},
    {"38.5 degrees", 39.0f, 1.0f, 38.5f, 0.0f, {55.5035095f, 87.2359619f}},
    {"70 degrees south", -69.0f, 1.0f, -70.0f, 0.0f, {111.567123f, 38.1886177f}},
    // The longitude difference is reduced by whole turns into (-180, 180].
    {"across the dateline eastward", 0.0f, -179.0f, 0.0f, 179.0f, {0.0f, 222.643799f}},
    {"across the dateline westward", 0.0f, 179.0f, 0.0f, -179.0f, {0.0f, -222.643799f}},
    {"difference 180 is kept", 0.0f, 180.0f, 0.0f, 0.0f, {0.0f, 20037.9434f}},
    {"difference -180 becomes 180", 0.0f, -180.0f, 0.0f, 0.0f, {0.0f, 20037.9434f}},
    {"difference 190 becomes -170", 0.0f, 200.0f, 0.0f, 10.0f, {0.0f, -18924.7227f}},
    {"a whole turn becomes 0", 0.0f, 190.0f, 0.0f, -170.0f, {0.0f, 0.0f}},
    {"difference just below 180 is untouched", 10.0f, 179.99998f, 10.0f, 0.0f, {0.0f, 19735.5391f}},
    {"difference -100 is untouched", 0.0f, -100.0f, 0.0f, 0.0f, {0.0f, -11132.1904f}},
    // 1E30 in single is 120 degrees beyond a whole number of turns.
    {"huge difference", 0.0f, 1.0e30f, 0.0f, 0.0f, {0.0f, 13358.6279f}},
    {"huge negative difference", 0.0f, -1.0e30f, 0.0f, 0.0f, {0.0f, -13358.6279f}},
    {"infinite difference is left as it is", 0.0f, inf_f, 0.0f, 0.0f, {0.0f, inf_f}},
    {"NaN difference is left as it is", 0.0f, nan_f, 0.0f, 0.0f, {0.0f, nan_f}},
    // Outside the tables no row is read and both offsets are NaN.
    {"just above 70 degrees", 71.0f, 1.0f, 70.0000076f, 0.0f, {nan_f, nan_f}},
    {"71 degrees south", -70.0f, 1.0f, -71.0f, 0.0f, {nan_f, nan_f}},
    {"pole", 89.0f, 1.0f, 90.0f, 0.0f, {nan_f, nan_f}},
    {"NaN reference latitude", 1.0f, 1.0f, nan_f, 0.0f, {nan_f, nan_f}},
    {"infinite reference latitude", 1.0f, 1.0f, inf_f, 0.0f, {nan_f, nan_f}},
};

TEST(neoffs_f, offsets) {
  for (const offset_case& c : offset_cases) {
    SCOPED_TRACE(c.name);
    const offsets o = run_neoffs_f(c.alat_sta, c.along_sta, c.alat_ref, c.along_ref);
    EXPECT_SAME_FLOAT(o.d_sta_n, c.expected.d_sta_n);
    EXPECT_SAME_FLOAT(o.d_sta_e, c.expected.d_sta_e);
  }
}

TEST(neoffs_f, covers_reference_latitudes_up_to_70) {
  const struct {
    float alat_ref;
    bool covered;
  } rows[] = {
      {0.0f, true},   {-0.0f, true},  {35.5f, true},      {70.0f, true},  {-70.0f, true},
      {70.0000076f, false}, {-70.0000076f, false}, {90.0f, false}, {inf_f, false}, {nan_f, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.alat_ref);
    EXPECT_EQ(geo::neoffs_f_covers(r.alat_ref), r.covered);
  }
}

// locate: bisection in ascending and descending tables.
struct locate_case {
  const char* name;
  std::array<float, 5> xx;
  int n;
  float x;
  int j;
};

constexpr std::array<float, 5> ascending = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
constexpr std::array<float, 5> descending = {5.0f, 4.0f, 3.0f, 2.0f, 1.0f};

const locate_case locate_cases[] = {
    {"ascending, interior entry", ascending, 5, 3.0f, 3},
    {"ascending, between entries", ascending, 5, 2.5f, 2},
    {"ascending, first entry", ascending, 5, 1.0f, 1},
    {"ascending, last entry is in the last interval", ascending, 5, 5.0f, 4},
    {"ascending, below the table", ascending, 5, 0.5f, 0},
    {"ascending, above the table", ascending, 5, 6.0f, 5},
    {"ascending, NaN", ascending, 5, nan_f, 0},
    {"descending, first entry", descending, 5, 5.0f, 1},
    {"descending, between entries", descending, 5, 3.5f, 2},
    {"descending, interior entry belongs to the interval above", descending, 5, 3.0f, 2},
    {"descending, last entry is in the last interval", descending, 5, 1.0f, 4},
    {"descending, above the table", descending, 5, 6.0f, 0},
    {"descending, below the table", descending, 5, 0.0f, 5},
    {"descending, NaN", descending, 5, nan_f, 5},
    {"equal first and last entries count as ascending", {2.0f, 2.0f, 2.0f, 2.0f, 2.0f}, 5, 3.0f, 5},
    {"only the first n entries are used", ascending, 3, 3.0f, 2},
    {"beyond the first n entries", ascending, 3, 4.0f, 3},
    {"one entry, x equal to it", ascending, 1, 1.0f, 1},
    {"one entry, x above it", ascending, 1, 4.0f, 1},
    {"one entry, x below it", ascending, 1, 0.0f, 0},
};

TEST(locate, positions) {
  for (const locate_case& c : locate_cases) {
    SCOPED_TRACE(c.name);
    int j = -7;
    geo::locate(c.xx, c.n, c.x, j);
    EXPECT_EQ(j, c.j);
  }
}

// A length that does not fit the table is an index out of bounds.
TEST(locate_death, length_outside_the_table) {
  for (int n : {0, 6}) {
    SCOPED_TRACE(n);
    EXPECT_EXIT(
        {
          int j = 0;
          geo::locate(ascending, n, 1.0f, j);
        },
        ::testing::ExitedWithCode(4), "locate");
  }
}

}  // namespace
