// North/east offsets of a station from a reference point, by linear
// interpolation in latitude tables.
//
// Notation:
//   _tbl        a constant table with one row per whole degree of latitude,
//               0 to 70; table position k (counted from 1) holds latitude k - 1;
//   _ref, _sta  values of the reference point and of the station;
//   b           km per minute of arc of latitude at the reference latitude;
//   a           km per minute of arc of longitude at the reference latitude;
//   dphi, dlambda  latitude and longitude differences, degrees, then minutes.
// Positions j are counted from 1 as in the tables' description; the arrays are
// read at j - 1.
//
// Every assignment is evaluated in double from the stored single values and
// rounded once when stored (runtime/precision.hpp).
#include "geo/neoffs_f.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "geo/longitude_turns.hpp"
#include "geo/max_segments.hpp"
#include "recent_values.hpp"
#include "runtime/constants.hpp"
#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/precision.hpp"

namespace geo {

namespace {

constexpr int n_tbl = 71;

// Latitudes of the rows, degrees.
constexpr std::array<float, n_tbl> alat_tbl = [] {
  std::array<float, n_tbl> t{};
  for (int k = 0; k < n_tbl; ++k) t[static_cast<std::size_t>(k)] = static_cast<float>(k);
  return t;
}();

// Length of one minute of arc of latitude, km. The 38-degree row is the
// tabulated value, not one smoothed between its neighbours.
constexpr std::array<float, n_tbl> b_tbl = {
    1.842808f, 1.842813f, 1.84283f,  1.842858f, 1.842898f,  // 0-4
    1.84295f,  1.843011f, 1.843085f, 1.84317f,  1.843265f,  // 5-9
    1.843372f, 1.843488f, 1.843617f, 1.843755f, 1.843903f,  // 10-14
    1.844062f, 1.84423f,  1.844408f, 1.844595f, 1.844792f,  // 15-19
    1.844998f, 1.845213f, 1.845437f, 1.845668f, 1.845907f,  // 20-24
    1.846153f, 1.846408f, 1.84667f,  1.846938f, 1.847213f,  // 25-29
    1.847495f, 1.847781f, 1.848073f, 1.848372f, 1.848673f,  // 30-34
    1.84898f,  1.84929f,  1.849605f, 1.849992f, 1.850242f,  // 35-39
    1.850565f, 1.85089f,  1.851217f, 1.851543f, 1.851873f,  // 40-44
    1.852202f, 1.852531f, 1.85286f,  1.853188f, 1.853515f,  // 45-49
    1.853842f, 1.854165f, 1.854487f, 1.854805f, 1.855122f,  // 50-54
    1.855433f, 1.855742f, 1.856045f, 1.856345f, 1.85664f,   // 55-59
    1.856928f, 1.857212f, 1.85749f,  1.857762f, 1.858025f,  // 60-64
    1.858283f, 1.858533f, 1.858775f, 1.859008f, 1.859235f,  // 65-69
    1.859452f,                                              // 70
};

// Length of one minute of arc of longitude divided by the cosine of the
// latitude, km.
constexpr std::array<float, n_tbl> adcoslat_tbl = {
    1.855365f, 1.855369f, 1.855374f, 1.855383f, 1.855396f,  // 0-4
    1.855414f, 1.855434f, 1.855458f, 1.855487f, 1.85552f,   // 5-9
    1.855555f, 1.855595f, 1.855638f, 1.855683f, 1.855733f,  // 10-14
    1.855786f, 1.855842f, 1.855902f, 1.855966f, 1.856031f,  // 15-19
    1.8561f,   1.856173f, 1.856248f, 1.856325f, 1.856404f,  // 20-24
    1.856488f, 1.856573f, 1.856661f, 1.85675f,  1.856843f,  // 25-29
    1.856937f, 1.857033f, 1.857132f, 1.857231f, 1.857331f,  // 30-34
    1.857435f, 1.857538f, 1.857643f, 1.85775f,  1.857858f,  // 35-39
    1.857964f, 1.858074f, 1.858184f, 1.858294f, 1.858403f,  // 40-44
    1.858512f, 1.858623f, 1.858734f, 1.858842f, 1.858951f,  // 45-49
    1.859061f, 1.85917f,  1.859276f, 1.859384f, 1.859488f,  // 50-54
    1.859592f, 1.859695f, 1.859798f, 1.859896f, 1.859995f,  // 55-59
    1.860094f, 1.860187f, 1.860279f, 1.860369f, 1.860459f,  // 60-64
    1.860544f, 1.860627f, 1.860709f, 1.860787f, 1.860861f,  // 65-69
    1.860934f,                                              // 70
};

// Largest reference latitude magnitude the tables cover, degrees.
constexpr float alat_tbl_max = 70.0f;

// Linear interpolation at x in the interval of positions j, j + 1 of tbl: the
// product, then the division, then the addition, rounded once.
// x (in): latitude magnitude, degrees, with alat_tbl(j) <= x <= alat_tbl(j+1).
// tbl (in): the table to interpolate.
// j (in): position from locate, 1 to 70.
float interpolate(float x, const std::array<float, n_tbl>& tbl, int j) {
  const auto lo = static_cast<std::size_t>(j - 1);
  const auto hi = static_cast<std::size_t>(j);
  return rt::sp((double(x) - double(alat_tbl[lo])) * (double(tbl[hi]) - double(tbl[lo])) /
                    (double(alat_tbl[hi]) - double(alat_tbl[lo])) +
                double(tbl[lo]));
}

// km per minute of arc of latitude (b) and of longitude (a) at one reference
// latitude.
struct latitude_factors {
  float b;
  float a;
};

// The reference-latitude factors kept: those of every segment's reference
// point of a fault of max_segments.
constexpr auto kept_references = static_cast<std::size_t>(max_segments);

}  // namespace

bool neoffs_f_covers(float alat_ref) { return std::fabs(alat_ref) <= alat_tbl_max; }

void neoffs_f(float alat_sta, float along_sta, float alat_ref, float along_ref, float& d_sta_n, float& d_sta_e) {
  rt::trace_scope scope("neoffs_f");

  // Beyond 70 degrees (or NaN) the interpolation would need rows that do not
  // exist; callers refuse such a point, and no table row is read here.
  if (!neoffs_f_covers(alat_ref)) {
    d_sta_n = std::numeric_limits<float>::quiet_NaN();
    d_sta_e = std::numeric_limits<float>::quiet_NaN();
    return;
  }

  // Both factors belong to the reference latitude alone (a southern latitude
  // uses the factors of the same northern one): each reference point's are
  // computed once and kept for the next stations.
  static detail::recent_values<latitude_factors, kept_references> kept;
  const latitude_factors& factors = kept.get(detail::bits_key(alat_ref, 0.0f), [&] {
    // pi / 180 with pi = 4 * atan(1), both single precision.
    const float dtor = rt::dtor_single();
    const float x = std::fabs(alat_ref);
    int j = 0;
    locate(alat_tbl, n_tbl, x, j);
    // For x from 0 to 70, j runs from 1 (x = 0) to 70 (x = 70, the last interval
    // at its upper end), so rows j and j + 1 both exist.
    const float b = interpolate(x, b_tbl, j);
    const float adcoslat = interpolate(x, adcoslat_tbl, j);
    // The radian argument is rounded before the cosine.
    const float xr = rt::sp(double(x) * double(dtor));
    return latitude_factors{b, rt::sp(double(rt::cos_s(xr)) * double(adcoslat))};
  });
  const float b = factors.b;
  const float a = factors.a;

  float dphi = rt::sp(double(alat_sta) - double(alat_ref));
  float dlambda = rt::sp(double(along_sta) - double(along_ref));
  // Across the 180th meridian the raw difference is a turn too large (a
  // station at -179 from a reference at 179 would lie 358 degrees west).
  dlambda = rt::sp(reduce_longitude_turns(double(dlambda)));

  // Degrees to minutes of arc.
  dlambda = rt::sp(60.0 * double(dlambda));
  dphi = rt::sp(60.0 * double(dphi));

  d_sta_e = rt::sp(double(dlambda) * double(a));
  d_sta_n = rt::sp(double(dphi) * double(b));
}

void locate(std::span<const float> xx, int n, float x, int& j) {
  rt::trace_scope scope("locate");
  if (n < 1 || static_cast<std::size_t>(n) > xx.size()) {
    rt::fail(rt::severity::out_of_bounds, "locate: table length n outside the table xx");
  }
  // xx(k) for a position k counted from 1.
  auto at = [&xx](int k) { return xx[static_cast<std::size_t>(k - 1)]; };

  // Bisection over the positions 0 to n + 1; jl and ju bracket x. A table whose
  // first and last entries are equal counts as ascending. A NaN x fails every
  // comparison, which ends at 0 (ascending) or n (descending).
  int jl = 0;
  int ju = n + 1;
  const bool ascnd = at(n) >= at(1);
  // Each halving keeps the half that holds x. neoffs_f calls this only for a
  // reference latitude whose factors it has not kept, once for the stations
  // that follow, so the form of the step is not a matter of speed.
  while (ju - jl > 1) {
    const int jm = (ju + jl) / 2;
    const bool upper = ascnd == (x >= at(jm));
    jl = upper ? jm : jl;
    ju = upper ? ju : jm;
  }
  // The first entry belongs to the first interval and the last entry to the
  // last interval (at its upper end), so both ends are inside the table.
  if (x == at(1)) {
    j = 1;
  } else if (x == at(n)) {
    j = n - 1;
  } else {
    j = jl;
  }
}

}  // namespace geo
