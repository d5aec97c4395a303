// distaz and its double-precision twin distazdp.
//
// Expected values follow the single-precision rule step by step (one rounding
// per assignment, the tangent product, d and the sum under the root rounded,
// pi and dtor single), worked out independently with correctly rounded
// elementary functions; they are compared exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include "distazdp.hpp"
#include "float_checks.hpp"
#include "geo/distaz.hpp"
#include "runtime/constants.hpp"

namespace {

using geo_test::nan_f;

struct results {
  float rdeg, rkm, az, baz;
};

struct distaz_case {
  const char* name;
  float wlongsign, alat, along, blat, blong;
  results single;  // distaz
  results twin;    // distazdp on the same (single) coordinates
};

// One row per case: inputs, then the results of distaz and of distazdp.
const distaz_case distaz_cases[] = {
    {"identical points", -1.0f, 34.0f, -118.0f, 34.0f, -118.0f, {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}},
    {"identical points at a pole", 1.0f, 90.0f, 0.0f, 90.0f, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}},
    {"B north on the meridian of A", -1.0f, 10.0f, 20.0f, 30.0f, 20.0f, {19.8992348f, 2212.59595f, 0.0f, 180.0f},
     {19.8992329f, 2212.5957f, 0.0f, 180.0f}},
    {"B south on the meridian of A", -1.0f, 30.0f, 20.0f, 10.0f, 20.0f, {19.8992348f, 2212.59595f, 180.0f, 0.0f},
     {19.8992329f, 2212.5957f, 180.0f, 0.0f}},
    // rkm is the stored rdeg (90) times 111.19, rounded.
    {"equator, B 90 degrees east", -1.0f, 0.0f, 0.0f, 0.0f, 90.0f, {90.0f, 10007.1006f, 90.0f, 270.0f},
     {90.0f, 10007.1006f, 90.0f, 270.0f}},
    {"equator, B 90 degrees west", -1.0f, 0.0f, 90.0f, 0.0f, 0.0f, {90.0f, 10007.1006f, 270.0f, 90.0f},
     {90.0f, 10007.1006f, 270.0f, 90.0f}},
    {"west-positive longitudes swap east and west", 1.0f, 0.0f, 0.0f, 0.0f, 90.0f,
     {90.0f, 10007.1006f, 270.0f, 90.0f}, {90.0f, 10007.1006f, 270.0f, 90.0f}},
    // 90 * dtor rounds to just above pi/2 in single precision: the tangent is a
    // large negative number and distaz takes the point at the south pole; the
    // twin keeps the radian value below pi/2 and stays at the north pole.
    {"latitude 90 is taken at the opposite pole", 1.0f, 90.0f, 0.0f, 45.0f, 0.0f,
     {134.807556f, 14989.2529f, 0.0f, 180.0f}, {45.19244f, 5024.94775f, 180.0f, 0.0f}},
    {"latitude -90 is taken at the opposite pole", 1.0f, -90.0f, 0.0f, -45.0f, 0.0f,
     {134.807556f, 14989.2529f, 180.0f, 0.0f}, {45.19244f, 5024.94775f, 0.0f, 180.0f}},
    {"southern California pair", -1.0f, 34.0f, -118.0f, 35.0f, -117.5f,
     {1.07966578f, 120.048042f, 22.3464146f, 202.628342f},
     {1.07966352f, 120.047791f, 22.3465939f, 202.62851f}},
    {"across the 180th meridian", -1.0f, -10.0f, 179.0f, 5.0f, -179.0f,
     {15.0336962f, 1671.59668f, 7.70318174f, 187.615753f},
     {15.0336981f, 1671.59692f, 7.70316887f, 187.615738f}},
    // A pair whose results change if any of the three intermediate roundings
    // (the tangent product, the longitude difference, the sum under the root)
    // is left out.
    {"pair sensitive to every intermediate rounding", -1.0f, 37.31f, 10.44f, -43.26f, -160.71f,
     {171.000626f, 19013.5605f, 225.932098f, 128.353546f},
     {171.000641f, 19013.5625f, 225.932098f, 128.353531f}},
    // 180 * dtor lies above pi in single precision and below it in double, so
    // the two routines go round the equator in opposite directions.
    {"antipodal along the equator", -1.0f, 0.0f, 0.0f, 0.0f, 180.0f, {180.0f, 20014.2012f, 270.0f, 90.0f},
     {180.0f, 20014.2012f, 90.0f, 270.0f}},
    // An azimuth a hair below 0 becomes exactly 360 after the single addition.
    {"azimuth just below 0 becomes 360", -1.0f, 0.0f, 0.0f, 10.0f, -1.0e-6f, {9.93438721f, 1104.60449f, 360.0f, 180.0f},
     {9.93438816f, 1104.60461f, 360.0f, 180.0f}},
    {"back azimuth just below 0 becomes 360", -1.0f, 10.0f, -1.0e-6f, 0.0f, 0.0f,
     {9.93438721f, 1104.60449f, 180.0f, 360.0f},
     {9.93438816f, 1104.60461f, 180.0f, 360.0f}},
    {"wlongsign 0 puts both points on meridian 0", 0.0f, 10.0f, 50.0f, 30.0f, -70.0f,
     {19.8992348f, 2212.59595f, 0.0f, 180.0f},
     {19.8992329f, 2212.5957f, 0.0f, 180.0f}},
    // Not identical, but no direction is left: both azimuths 0, no failure.
    {"wlongsign 0 with equal latitudes", 0.0f, 10.0f, 50.0f, 10.0f, 60.0f,
     {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}},
    // 120 and the next single value above it give the same single radian
    // value; the twin still sees two points.
    {"longitudes that coincide in radians", -1.0f, 10.0f, 120.0f, 10.0f, 120.000008f, {0.0f, 0.0f, 0.0f, 0.0f},
     {7.5149992e-06f, 0.0008355928f, 90.0f, 270.0f}},
    {"NaN latitude", -1.0f, nan_f, 0.0f, 10.0f, 0.0f, {nan_f, nan_f, nan_f, nan_f}, {nan_f, nan_f, nan_f, nan_f}},
};

// Name a case in failure messages.
void PrintTo(const distaz_case& c, std::ostream* os) { *os << c.name; }

class distaz_table : public ::testing::TestWithParam<distaz_case> {};

TEST_P(distaz_table, single_precision) {
  const distaz_case& c = GetParam();
  float rdeg = -1.0f, rkm = -1.0f, az = -1.0f, baz = -1.0f;
  geo::distaz(c.wlongsign, c.alat, c.along, c.blat, c.blong, rdeg, rkm, az, baz);
  EXPECT_SAME_FLOAT(rdeg, c.single.rdeg);
  EXPECT_SAME_FLOAT(rkm, c.single.rkm);
  EXPECT_SAME_FLOAT(az, c.single.az);
  EXPECT_SAME_FLOAT(baz, c.single.baz);
}

// The distance alone is the distance of distaz, bit for bit.
TEST_P(distaz_table, distance_alone) {
  const distaz_case& c = GetParam();
  float rdeg = -1.0f, rkm = -1.0f;
  geo::distaz_distance(c.wlongsign, c.alat, c.along, c.blat, c.blong, rdeg, rkm);
  EXPECT_SAME_FLOAT(rdeg, c.single.rdeg);
  EXPECT_SAME_FLOAT(rkm, c.single.rkm);
}

TEST_P(distaz_table, double_precision_twin) {
  const distaz_case& c = GetParam();
  float rdeg = -1.0f, rkm = -1.0f, az = -1.0f, baz = -1.0f;
  distazdp(c.wlongsign, double(c.alat), double(c.along), double(c.blat), double(c.blong), rdeg, rkm, az, baz);
  EXPECT_SAME_FLOAT(rdeg, c.twin.rdeg);
  EXPECT_SAME_FLOAT(rkm, c.twin.rkm);
  EXPECT_SAME_FLOAT(az, c.twin.az);
  EXPECT_SAME_FLOAT(baz, c.twin.baz);
}

std::string case_name(const ::testing::TestParamInfo<distaz_case>& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(cases, distaz_table, ::testing::ValuesIn(distaz_cases), case_name);

// Points that only the double-precision coordinates tell apart.

// Adjacent double longitudes whose radian values coincide in double: no
// direction is left, both azimuths are 0 and nothing fails.
TEST(distazdp, longitudes_that_coincide_in_double_radians) {
  float rdeg = -1.0f, rkm = -1.0f, az = -1.0f, baz = -1.0f;
  const double along = 117.63514211737457;
  distazdp(-1.0f, 10.0, along, 10.0, std::nextafter(along, 180.0), rdeg, rkm, az, baz);
  EXPECT_EQ(rdeg, 0.0f);
  EXPECT_EQ(rkm, 0.0f);
  EXPECT_EQ(az, 0.0f);
  EXPECT_EQ(baz, 0.0f);
}

// 10 + 1E-10 rounds to 10 in single: distaz sees one point, the twin two,
// 1E-10 degrees apart (a little less on geocentric latitudes).
TEST(distazdp, latitudes_that_differ_beyond_single_precision) {
  const double alat = 10.0;
  const double blat = 10.0 + 1.0e-10;
  ASSERT_EQ(static_cast<float>(alat), static_cast<float>(blat));
  float rdeg = -1.0f, rkm = -1.0f, az = -1.0f, baz = -1.0f;
  distazdp(-1.0f, alat, 20.0, blat, 20.0, rdeg, rkm, az, baz);
  // The arc is the difference of two products of about 0.17 whose last bits
  // (2^-55) are the library's sine and cosine: allow four of those units,
  // turned into degrees.
  const double cancellation_tolerance_deg = 4.0 * std::ldexp(1.0, -55) * 180.0 / std::numbers::pi;
  EXPECT_NEAR(double(rdeg), 9.93716637e-11, cancellation_tolerance_deg);
  EXPECT_EQ(rkm, static_cast<float>(double(rdeg) * double(rt::km_per_deg)));
  EXPECT_EQ(az, 0.0f);
  EXPECT_EQ(baz, 180.0f);
}

TEST(distaz, same_pair_rounded_to_single_is_one_point) {
  float rdeg = -1.0f, rkm = -1.0f, az = -1.0f, baz = -1.0f;
  geo::distaz(-1.0f, 10.0f, 20.0f, static_cast<float>(10.0 + 1.0e-10), 20.0f, rdeg, rkm, az, baz);
  EXPECT_EQ(rdeg, 0.0f);
  EXPECT_EQ(rkm, 0.0f);
  EXPECT_EQ(az, 0.0f);
  EXPECT_EQ(baz, 0.0f);
}

}  // namespace
