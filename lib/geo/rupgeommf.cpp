// Distance measures of one station against a whole fault of nflts segments.
//
// Notation:
//   _segs       an array with one entry per segment; entry i - 1 holds
//               segment i;
//   depth       depth of a segment's reference point below the station, km:
//               its h_ref corrected for the station's elevation above the
//               segment's datum elev_ref (elevations in m, positive up).
// Each segment is measured on its own against its own reference point; the
// whole-fault minima may come from different segments.
#include "geo/rupgeommf.hpp"

#include <cstddef>

#include "geo/rupgeomf.hpp"
#include "runtime/failure.hpp"
#include "runtime/precision.hpp"

namespace geo {

namespace {

// Starting value of every whole-fault minimum, km.
constexpr float no_minimum = 10000.0f;

// Replace a running minimum by a strictly smaller value; a NaN never replaces it.
// value (in): a segment's measure.
// minimum (in and out): the running minimum.
void keep_smaller(float value, float& minimum) {
  if (value < minimum) minimum = value;
}

}  // namespace

void rupgeommf(bool cartesian_coordinates, float N_sta, float E_sta, float elev_sta, std::span<const float> N_ref,
               std::span<const float> E_ref, std::span<const float> elev_ref, std::span<const float> h_ref,
               std::span<const float> strike_f, std::span<const float> dip_f, std::span<const float> w1,
               std::span<const float> w2, std::span<const float> s1, std::span<const float> s2, int nflts,
               float h_min_c, int& icase_jb, float& d_jb, float& az_jb, float& rx_nga, float& ry0_nga, float& d_cd2f,
               float& az_cd2f, float& d_c, float& az_c, std::span<float> d_jb_segs, std::span<float> d_cd2f_segs,
               std::span<float> d_c_segs, std::span<float> az_jb_segs, std::span<int> icase_jb_segs,
               std::span<float> rx_nga_segs, std::span<float> ry0_nga_segs) {
  rt::trace_scope scope("rupgeommf");

  // The segment count must name existing entries of every array; anything else
  // would index outside them (with 0 there is no last segment to report).
  const auto fits = [nflts](std::size_t size) { return static_cast<std::size_t>(nflts) <= size; };
  if (nflts < 1 || !(fits(N_ref.size()) && fits(E_ref.size()) && fits(elev_ref.size()) && fits(h_ref.size()) &&
                     fits(strike_f.size()) && fits(dip_f.size()) && fits(w1.size()) && fits(w2.size()) &&
                     fits(s1.size()) && fits(s2.size()) && fits(d_jb_segs.size()) && fits(d_cd2f_segs.size()) &&
                     fits(d_c_segs.size()) && fits(az_jb_segs.size()) && fits(icase_jb_segs.size()) &&
                     fits(rx_nga_segs.size()) && fits(ry0_nga_segs.size()))) {
    rt::fail(rt::severity::out_of_bounds, "rupgeommf: segment count nflts outside the segment arrays");
  }

  d_jb = no_minimum;
  d_cd2f = no_minimum;
  d_c = no_minimum;
  rx_nga = no_minimum;
  ry0_nga = no_minimum;

  const auto n = static_cast<std::size_t>(nflts);
  for (std::size_t i = 0; i < n; ++i) {
    // h_min_c is left as it is: like depth, it counts from the station's level.
    const float depth = rt::sp(double(h_ref[i]) + (double(elev_sta) - double(elev_ref[i])) / 1000.0);
    float d_sta_n = 0.0f;
    float d_sta_e = 0.0f;
    int icase_cd2f = 0;
    int icase_c = 0;
    rupgeomf(cartesian_coordinates, N_sta, E_sta, N_ref[i], E_ref[i], depth, strike_f[i], dip_f[i], w1[i], w2[i], s1[i],
             s2[i], h_min_c, d_jb_segs[i], az_jb_segs[i], rx_nga_segs[i], ry0_nga_segs[i], d_cd2f_segs[i], az_cd2f,
             d_c_segs[i], az_c, d_sta_n, d_sta_e, icase_cd2f, icase_c, icase_jb_segs[i]);

    keep_smaller(d_jb_segs[i], d_jb);
    keep_smaller(d_cd2f_segs[i], d_cd2f);
    keep_smaller(d_c_segs[i], d_c);
    keep_smaller(rx_nga_segs[i], rx_nga);  // with its sign: the most negative wins
    // A segment's ry0_nga is never negative; the test keeps that rule explicit.
    if (ry0_nga_segs[i] >= 0.0f) keep_smaller(ry0_nga_segs[i], ry0_nga);
  }

  // The region code and the angle are the last segment's.
  az_jb = az_jb_segs[n - 1];
  icase_jb = icase_jb_segs[n - 1];
}

}  // namespace geo
