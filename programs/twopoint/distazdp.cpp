// Great-circle distance and azimuths, double-precision twin of distaz.
//
// Notation as in distaz: suffix r for radians; ca, sa, cb, sb cosines and sines
// of the geocentric latitudes; a, b east and north components of the direction
// toward the other point; cd, sd cosine and sine of the arc.
//
// The coordinates and every working value are double; the constants are the
// single-precision ones (dtor from the single-precision pi, the geocentric
// factor and km_per_deg as single values widened exactly), and the four results
// are rounded to single when stored. So the two routines differ only in the
// precision carried from the radian conversion to the arc tangents.
#include "distazdp.hpp"

#include "runtime/constants.hpp"
#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/precision.hpp"

namespace {

// Angle of the direction (a east, b north) in degrees, clockwise from north,
// from 0 to 360 (360 itself for an angle just below 0), rounded to single.
// a, b (in): direction components, any scale.
// dtor (in): the single-precision degrees-to-radians factor.
float azimuth_deg(double a, double b, float dtor) {
  // Non-identical inputs whose radian coordinates coincide leave no direction:
  // take north rather than failing on the arc tangent of (0, 0).
  if (a == 0.0 && b == 0.0) return 0.0f;
  float ang = rt::sp(rt::atan2_dp(a, b) / double(dtor));
  if (ang < 0.0f) ang = rt::sp(double(ang) + 360.0);
  return ang;
}

}  // namespace

void distazdp(float wlongsign, double alat, double along, double blat, double blong, float& rdeg, float& rkm, float& az,
              float& baz) {
  rt::trace_scope scope("distazdp");

  if (alat == blat && along == blong) {
    rdeg = 0.0f;
    rkm = 0.0f;
    az = 0.0f;
    baz = 0.0f;
    return;
  }

  // pi / 180 with pi = 4 * atan(1), both single precision.
  const double dtor = double(rt::dtor_single());

  double alatr = alat * dtor;
  const double alongr = -(along * dtor * double(wlongsign));
  double blatr = blat * dtor;
  const double blongr = -(blong * dtor * double(wlongsign));

  // Geocentric latitudes. Here 90 degrees stays just below pi/2, so a pole
  // stays where it is (distaz takes it at the opposite pole).
  const double factor = double(rt::geocentric_latitude_factor);
  alatr = rt::atan_dp(factor * rt::tan_dp(alatr));
  blatr = rt::atan_dp(factor * rt::tan_dp(blatr));

  const double ca = rt::cos_dp(alatr);
  const double cb = rt::cos_dp(blatr);
  const double sa = rt::sin_dp(alatr);
  const double sb = rt::sin_dp(blatr);

  const double d = blongr - alongr;
  const double cos_d = rt::cos_dp(d);
  double a = rt::sin_dp(d) * cb;
  double b = sb * ca - sa * cb * cos_d;
  const double cd = cb * ca * cos_d + sb * sa;
  const double sd = rt::sqrt_dp(a * a + b * b);

  rdeg = rt::sp(rt::atan2_dp(sd, cd) / dtor);
  rkm = rt::sp(double(rdeg) * double(rt::km_per_deg));

  az = azimuth_deg(a, b, rt::dtor_single());

  const double dp = alongr - blongr;
  a = rt::sin_dp(dp) * ca;
  b = sa * cb - sb * ca * rt::cos_dp(dp);
  baz = azimuth_deg(a, b, rt::dtor_single());
}
