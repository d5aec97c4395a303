// Notation: vn, ve north and east offsets (km); m the mean latitude of the two
// points (radians); dlong the longitude difference (degrees, double precision,
// as the east-offset formula evaluates it).
#include "sphere_offsets.hpp"

#include <cmath>

#include "geo/longitude_turns.hpp"
#include "runtime/constants.hpp"
#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/precision.hpp"

void sphere_offsets(float vlat, float vlong, float alat_ref, float along_ref, float& vn, float& ve) {
  rt::trace_scope scope("sphere_offsets");
  const float dtor = rt::dtor_single();
  const double radius = double(rt::earth_radius_km);
  vn = rt::sp((double(vlat) - double(alat_ref)) * double(dtor) * radius);
  const float m = rt::sp((double(vlat) + double(alat_ref)) * 0.5 * double(dtor));
  // A pair across the 180th meridian is a short step east or west, not most of
  // a turn the other way round.
  const double dlong = geo::reduce_longitude_turns(double(vlong) - double(along_ref));
  ve = rt::sp(dlong * double(dtor) * double(rt::cos_s(m)) * radius);
}
