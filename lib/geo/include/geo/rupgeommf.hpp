// Distance measures of one station against a whole fault of nflts segments.
#pragma once

#include <span>

#include "geo/max_segments.hpp"

namespace geo {

// Measures of one station against every segment (rupgeomf, segment 1 first)
// and against the whole fault. r_jb, r_rup, r_cmpbl and rx_nga (with its sign)
// are the minima over the segments, ry0_nga the minimum over the segments'
// values of 0 or more, each starting from 10000.0 and replaced only by a
// strictly smaller value (never by a NaN); az_jb and icase_jb are the last
// segment's.
// Through rupgeomf and neoffs_f it keeps values from call to call in storage
// shared by every caller: not for use from several threads at once.
// cartesian_coordinates (in): coordinate mode of the station and the segments.
// N_sta, E_sta (in): station, degrees (longitude east positive) or km.
// elev_sta (in): station elevation, m, positive up.
// N_ref, E_ref, elev_ref, h_ref, strike_f, dip_f, w1, w2, s1, s2 (in): the
//   segments, entry i - 1 for segment i (units as in rupgeomf; elev_ref in m
//   is the datum of h_ref). The down-dip limits come before the along-strike
//   limits, as in rupgeomf.
// nflts (in): number of segments, 1 to the size of every array; another count
//   is an index out of bounds and ends the run. A fault of more than
//   max_segments segments gets the same results, but rupgeomf and neoffs_f
//   then recompute for every station the values they would keep.
// h_min_c (in): minimum depth below the station for r_cmpbl, km.
// icase_jb (out): the last segment's region code.
// d_jb, az_jb, rx_nga, ry0_nga, d_cd2f (out): the whole fault's r_jb, az_jb,
//   rx_nga, ry0_nga, r_rup (km; az_jb in degrees).
// az_cd2f (out): 999.9.
// d_c (out): the whole fault's r_cmpbl, km.
// az_c (out): 999.9.
// d_jb_segs, d_cd2f_segs, d_c_segs, az_jb_segs (out): per segment.
// icase_jb_segs (in and out): per segment; an entry's value on entry matters
//   only for a station rupgeomf cannot place.
// rx_nga_segs, ry0_nga_segs (out): per segment.
// Per-segment entries beyond nflts are left alone.
void rupgeommf(bool cartesian_coordinates, float N_sta, float E_sta, float elev_sta, std::span<const float> N_ref,
               std::span<const float> E_ref, std::span<const float> elev_ref, std::span<const float> h_ref,
               std::span<const float> strike_f, std::span<const float> dip_f, std::span<const float> w1,
               std::span<const float> w2, std::span<const float> s1, std::span<const float> s2, int nflts,
               float h_min_c, int& icase_jb, float& d_jb, float& az_jb, float& rx_nga, float& ry0_nga,
               float& d_cd2f, float& az_cd2f, float& d_c, float& az_c, std::span<float> d_jb_segs,
               std::span<float> d_cd2f_segs, std::span<float> d_c_segs, std::span<float> az_jb_segs,
               std::span<int> icase_jb_segs, std::span<float> rx_nga_segs, std::span<float> ry0_nga_segs);

}  // namespace geo
