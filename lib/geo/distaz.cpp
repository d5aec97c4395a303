// Great-circle distance and azimuths, single precision, on geocentric latitudes.
//
// Notation:
//   suffix r    an angle in radians (alatr, alongr, ...);
//   ca, sa      cosine and sine of the geocentric latitude of A (cb, sb for B);
//   a, b        east and north components of the direction toward the other
//               point, first at A (for az), then at B (for baz);
//   cd, sd      cosine and sine of the arc from A to B.
// Longitudes are turned east-positive by the factor -wlongsign.
//
// Every assignment is evaluated in double from the stored single values and
// rounded once when stored (runtime/precision.hpp). sin, cos, sqrt and atan
// return single values; tan and atan2 return double values that enter the rest
// of their expression unrounded.
#include "geo/distaz.hpp"

#include "runtime/constants.hpp"
#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/precision.hpp"

namespace geo {

namespace {

// Angle of the direction (a east, b north) in degrees, clockwise from north,
// from 0 to 360 (360 itself for an angle just below 0).
// a, b (in): direction components, any scale.
// dtor (in): the single-precision degrees-to-radians factor.
float azimuth_deg(float a, float b, float dtor) {
  // Two points whose radian coordinates coincide in single precision (but
  // which are not the same input point) leave no direction at all: take north
  // rather than failing on the arc tangent of (0, 0).
  if (a == 0.0f && b == 0.0f) return 0.0f;
  float ang = rt::sp(rt::atan2_d(a, b) / double(dtor));
  // Only a strictly negative angle is turned; one just below 0 becomes 360.
  if (ang < 0.0f) ang = rt::sp(double(ang) + 360.0);
  return ang;
}

// The distance, and the azimuths when `az` and `baz` are given (not null).
void distance_and_azimuths(float wlongsign, float alat, float along, float blat, float blong, float& rdeg,
                           float& rkm, float* az, float* baz) {

  // Identical inputs (exact comparison; a NaN never compares equal).
  if (alat == blat && along == blong) {
    rdeg = 0.0f;
    rkm = 0.0f;
    if (az != nullptr) *az = 0.0f;
    if (baz != nullptr) *baz = 0.0f;
    return;
  }

  // pi / 180 with pi = 4 * atan(1), both single precision.
  const float dtor = rt::dtor_single();

  float alatr = rt::sp(double(alat) * double(dtor));
  const float alongr = rt::sp(-(double(along) * double(dtor) * double(wlongsign)));
  float blatr = rt::sp(double(blat) * double(dtor));
  const float blongr = rt::sp(-(double(blong) * double(dtor) * double(wlongsign)));

  // Geocentric latitude: tan(geocentric) = factor * tan(geographic). The product
  // is rounded before the arc tangent. A latitude of exactly 90 degrees gives a
  // radian value just above pi/2 in single precision, so its tangent is a large
  // negative number and the point is taken near the opposite pole.
  const float ta = rt::sp(double(rt::geocentric_latitude_factor) * rt::tan_d(alatr));
  alatr = rt::atan_s(ta);
  const float tb = rt::sp(double(rt::geocentric_latitude_factor) * rt::tan_d(blatr));
  blatr = rt::atan_s(tb);

  const float ca = rt::cos_s(alatr);
  const float cb = rt::cos_s(blatr);
  const float sa = rt::sin_s(alatr);
  const float sb = rt::sin_s(blatr);

  // Direction at A toward B; d is rounded once and used in all four formulas.
  const float d = rt::sp(double(blongr) - double(alongr));
  const float sin_d = rt::sin_s(d);
  const float cos_d = rt::cos_s(d);
  float a = rt::sp(double(sin_d) * double(cb));
  float b = rt::sp(double(sb) * double(ca) - double(sa) * double(cb) * double(cos_d));
  const float cd = rt::sp(double(cb) * double(ca) * double(cos_d) + double(sb) * double(sa));
  const float s = rt::sp(double(a) * double(a) + double(b) * double(b));
  const float sd = rt::sqrt_s(s);

  rdeg = rt::sp(rt::atan2_d(sd, cd) / double(dtor));
  rkm = rt::sp(double(rdeg) * double(rt::km_per_deg));

  // |dp| is |d|: leaving the azimuths out never passes over a failure of the
  // sine or cosine that computing them would meet.
  if (az == nullptr || baz == nullptr) return;
  *az = azimuth_deg(a, b, dtor);

  // Back azimuth: the same with A and B exchanged.
  const float dp = rt::sp(double(alongr) - double(blongr));
  const float sin_dp = rt::sin_s(dp);
  const float cos_dp = rt::cos_s(dp);
  a = rt::sp(double(sin_dp) * double(ca));
  b = rt::sp(double(sa) * double(cb) - double(sb) * double(ca) * double(cos_dp));
  *baz = azimuth_deg(a, b, dtor);
}

}  // namespace

void distaz(float wlongsign, float alat, float along, float blat, float blong, float& rdeg, float& rkm, float& az,
            float& baz) {
  rt::trace_scope scope("distaz");
  distance_and_azimuths(wlongsign, alat, along, blat, blong, rdeg, rkm, &az, &baz);
}

void distaz_distance(float wlongsign, float alat, float along, float blat, float blong, float& rdeg, float& rkm) {
  rt::trace_scope scope("distaz_distance");
  distance_and_azimuths(wlongsign, alat, along, blat, blong, rdeg, rkm, nullptr, nullptr);
}

}  // namespace geo
