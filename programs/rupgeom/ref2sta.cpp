// Each distance is rt::hypot_s of its two components: the differences, squares
// and sum in double, the sum rounded to single before its square root.
#include "ref2sta.hpp"

#include "geo/distaz.hpp"
#include "runtime/elementary.hpp"

void ref2sta_distances(bool cartesian_coords, float N_sta, float E_sta, float N_ref, float E_ref, float h_ref,
                       float& r_ref2sta_horiz, float& r_ref2sta_slant) {
  if (cartesian_coords) {
    r_ref2sta_horiz = rt::hypot_s(double(N_sta) - double(N_ref), double(E_sta) - double(E_ref));
  } else {
    // Longitudes are east-positive throughout the control file.
    const float sign_west_longitude = -1.0f;
    float rdeg = 0.0f;
    geo::distaz_distance(sign_west_longitude, N_ref, E_ref, N_sta, E_sta, rdeg, r_ref2sta_horiz);
  }
  r_ref2sta_slant = rt::hypot_s(double(r_ref2sta_horiz), double(h_ref));
}
