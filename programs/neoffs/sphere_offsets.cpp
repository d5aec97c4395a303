// Notation: vn, ve north and east offsets (km); m the mean latitude of the two
// points (radians); dlong the longitude difference (degrees, double precision,
// as the east-offset formula evaluates it).
#include "sphere_offsets.hpp"

#include <cmath>

#include "runtime/constants.hpp"
#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/precision.hpp"

double reduced_longitude_difference(double dlong) {
  if (!std::isfinite(dlong) || (dlong > -180.0 && dlong <= 180.0)) return dlong;
  // fmod is exact, and so is the one correction by 360 after it (both operands
  // lie within a factor of two of each other), so even a huge difference loses
  // nothing but its whole turns.
  double r = std::fmod(dlong, 360.0);
  if (r > 180.0) {
    r -= 360.0;
  } else if (r <= -180.0) {
    r += 360.0;
  }
  return r;
}

void sphere_offsets(float vlat, float vlong, float alat_ref, float along_ref, float& vn, float& ve) {
  rt::trace_scope scope("sphere_offsets");
  const float dtor = rt::dtor_single();
  const double radius = double(rt::earth_radius_km);
  vn = rt::sp((double(vlat) - double(alat_ref)) * double(dtor) * radius);
  const float m = rt::sp((double(vlat) + double(alat_ref)) * 0.5 * double(dtor));
  // A pair across the 180th meridian is a short step east or west, not most of
  // a turn the other way round.
  const double dlong = reduced_longitude_difference(double(vlong) - double(along_ref));
  ve = rt::sp(dlong * double(dtor) * double(rt::cos_s(m)) * radius);
}

float resultant(float vn, float ve) {
  return rt::sqrt_s(rt::sp(double(vn) * double(vn) + double(ve) * double(ve)));
}
