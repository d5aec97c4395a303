// Distance measures of one station against one planar rectangular fault segment,
// and the point-to-rectangle distance they rest on.
#pragma once

// Distance from the point (rx, rz) to the rectangle s1..s2 (first coordinate)
// by w1..w2 (second coordinate), and the region code 1-9 of the point.
// A NaN input places no region: " ERROR: Region not found in find_h" is written
// and h and icase keep their values.
void find_h(float rx, float rz, float w1, float w2, float s1, float s2, float& h, int& icase);

// All measures of one station against one segment; writes the two
// distance_trace lines on the console on every call. Arguments in order:
// cartesian_coordinates, N_sta, E_sta, N_ref, E_ref, h_ref (depth of the
// reference point below the station), strike_f, dip_f, w1, w2, s1, s2, h_min_c
// (in); d_jb, az_jb, rx_nga, ry0_nga, d_cd2f, az_cd2f, d_c, az_c, d_sta_n,
// d_sta_e, icase_cd2f, icase_c (out); icase_jb (in and out).
void rupgeomf(bool cartesian_coordinates, float N_sta, float E_sta, float N_ref, float E_ref, float h_ref,
              float strike_f, float dip_f, float w1, float w2, float s1, float s2, float h_min_c, float& d_jb,
              float& az_jb, float& rx_nga, float& ry0_nga, float& d_cd2f, float& az_cd2f, float& d_c, float& az_c,
              float& d_sta_n, float& d_sta_e, int& icase_cd2f, int& icase_c, int& icase_jb);
