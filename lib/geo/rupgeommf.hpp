// Distance measures of one station against a whole fault of nflts segments.
#pragma once

#include <span>

// Segment arrays (in) hold entry i for segment i; per-segment results (out) are
// written for entries 1 to nflts only. nflts must be from 1 to the size of the
// arrays (callers refuse other counts). The down-dip limits come before the
// along-strike limits, as in rupgeomf.
void rupgeommf(bool cartesian_coordinates, float N_sta, float E_sta, float elev_sta, std::span<const float> N_ref,
               std::span<const float> E_ref, std::span<const float> elev_ref, std::span<const float> h_ref,
               std::span<const float> strike_f, std::span<const float> dip_f, std::span<const float> w1,
               std::span<const float> w2, std::span<const float> s1, std::span<const float> s2, int nflts,
               float h_min_c, int& icase_jb, float& d_jb, float& az_jb, float& rx_nga, float& ry0_nga,
               float& d_cd2f, float& az_cd2f, float& d_c, float& az_c, std::span<float> d_jb_segs,
               std::span<float> d_cd2f_segs, std::span<float> d_c_segs, std::span<float> az_jb_segs,
               std::span<int> icase_jb_segs, std::span<float> rx_nga_segs, std::span<float> ry0_nga_segs);
