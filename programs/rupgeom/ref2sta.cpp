// Differences and squares are formed in double precision; each sum is rounded
// to single precision before its square root, and the root is stored in single.
#include "ref2sta.hpp"

#include "geo/distaz.hpp"
#include "runtime/elementary.hpp"
#include "runtime/precision.hpp"

void ref2sta_distances(bool cartesian_coords, float N_sta, float E_sta, float N_ref, float E_ref, float h_ref,
                       float& r_ref2sta_horiz, float& r_ref2sta_slant) {
  if (cartesian_coords) {
    const double dn = double(N_sta) - double(N_ref);
    const double de = double(E_sta) - double(E_ref);
    r_ref2sta_horiz = rt::sqrt_s(rt::sp(dn * dn + de * de));
  } else {
    // Longitudes are east-positive throughout the control file.
    const float sign_west_longitude = -1.0f;
    float rdeg = 0.0f;
    float az = 0.0f;
    float baz = 0.0f;
    geo::distaz(sign_west_longitude, N_ref, E_ref, N_sta, E_sta, rdeg, r_ref2sta_horiz, az, baz);
  }
  const double horiz = double(r_ref2sta_horiz);
  const double depth = double(h_ref);
  r_ref2sta_slant = rt::sqrt_s(rt::sp(horiz * horiz + depth * depth));
}
