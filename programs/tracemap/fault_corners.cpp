// Corners of a fault rectangle on the map.
//
// Notation:
//   s(j), w(i)   along-strike and down-dip positions in the fault plane, km
//   u_ss(c, j)   horizontal offset of along-strike position s(j), km
//   u_ds(c, i)   horizontal offset of down-dip position w(i), km
//                (component c: 0 north, 1 east)
//   vn, ve       north and east offset of one corner from the reference point, km
// The offsets become degrees on a sphere of radius earth_radius_km; the depth of
// the reference point plays no part.
//
// Precision: every stored value is single; each assignment is evaluated in
// double from the stored operands and rounded once.
#include "fault_corners.hpp"

#include "runtime/constants.hpp"
#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/precision.hpp"

void fault_corners(float alat_ref, float along_ref, float strike, float dip, const std::array<float, 2>& s,
                   const std::array<float, 2>& w, std::array<float, 4>& vlat, std::array<float, 4>& vlong) {
  rt::trace_scope scope("fault_corners");
  const float dtor = rt::dtor_single();
  const double km_per_rad = double(rt::earth_radius_km) * double(dtor);

  // strike + 90 degrees is the horizontal direction of dip; the sum is not
  // rounded on its own, only the radian argument is.
  const float cdip = rt::cos_s(rt::sp(double(dip) * double(dtor)));
  const float cstr = rt::cos_s(rt::sp(double(strike) * double(dtor)));
  const float sstr = rt::sin_s(rt::sp(double(strike) * double(dtor)));
  const float cstrp90 = rt::cos_s(rt::sp((double(strike) + 90.0) * double(dtor)));
  const float sstrp90 = rt::sin_s(rt::sp((double(strike) + 90.0) * double(dtor)));

  // w * cdip is the horizontal extent of a down-dip distance; the three-factor
  // products are formed left to right and rounded once.
  float u_ss[2][2];
  float u_ds[2][2];
  for (std::size_t j = 0; j < 2; ++j) {
    u_ss[0][j] = rt::sp(double(s[j]) * double(cstr));
    u_ss[1][j] = rt::sp(double(s[j]) * double(sstr));
    u_ds[0][j] = rt::sp(double(w[j]) * double(cdip) * double(cstrp90));
    u_ds[1][j] = rt::sp(double(w[j]) * double(cdip) * double(sstrp90));
  }

  std::size_t ivrt = 0;
  for (std::size_t j = 0; j < 2; ++j) {
    for (std::size_t i = 0; i < 2; ++i) {
      const float vn = rt::sp(double(u_ss[0][j]) + double(u_ds[0][i]));
      const float ve = rt::sp(double(u_ss[1][j]) + double(u_ds[1][i]));
      vlat[ivrt] = rt::sp(double(alat_ref) + double(vn) / km_per_rad);
      // Each corner's east offset is scaled at the mean of its own stored
      // latitude and the reference latitude, so corners at different
      // latitudes get different scales.
      const float cmean = rt::cos_s(rt::sp(0.5 * (double(vlat[ivrt]) + double(alat_ref)) * double(dtor)));
      vlong[ivrt] = rt::sp(double(along_ref) + double(ve) / (km_per_rad * double(cmean)));
      ++ivrt;
    }
  }
}
