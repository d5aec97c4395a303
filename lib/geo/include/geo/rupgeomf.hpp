// Distance measures of one station against one planar rectangular fault segment,
// and the point-to-rectangle distance they rest on.
#pragma once

namespace geo {

// Distance from a point to an axis-parallel rectangle, and the region code of
// the point (7 4 1 beyond w1, 8 5 2 between w1 and w2, 9 6 3 beyond w2, each
// row from s1 to s2; 5 only strictly inside).
// rx (in): first coordinate of the point (along strike), km.
// rz (in): second coordinate of the point (down dip, or across strike), km.
// w1, w2 (in): bounds of the second coordinate, km; w1 > w2 is allowed.
// s1, s2 (in): bounds of the first coordinate, km.
// h (out): distance from the point to the rectangle, km; 0 inside and on it.
// icase (out): region code 1 to 9.
// A NaN input places no region: " ERROR: Region not found in find_h" is
// written on the console and h and icase keep their values.
void find_h(float rx, float rz, float w1, float w2, float s1, float s2, float& h, int& icase);

// All distance measures of one station against one segment; writes the two
// distance_trace lines on the console on every call.
// Keeps values from call to call, in storage of its own (function-local
// statics): the sines and cosines of the strike and dip and the trace text of
// s2, s1 for the last geo::max_segments segments, and the trace line. The
// results are the same whether a value was kept or not, but the storage is
// shared by every caller: not for use from several threads at once.
// cartesian_coordinates (in): true for km north and east, false for latitude
//   and longitude in degrees.
// N_sta, E_sta (in): station, degrees (longitude east positive) or km.
// N_ref, E_ref (in): the segment's reference point, degrees or km; in
//   geographic mode its latitude magnitude must be at most 70.
// h_ref (in): depth of the reference point below the station, km.
// strike_f (in): strike, degrees clockwise from north; the plane dips to the
//   right of it.
// dip_f (in): dip below the horizontal, degrees, 0 to 90.
// w1, w2 (in): down-dip limits of the rupture from the reference point, km,
//   w1 < w2 (w1 the top edge).
// s1, s2 (in): along-strike limits from the reference point, km, s1 < s2.
// h_min_c (in): minimum depth below the station for r_cmpbl, km.
// d_jb (out): r_jb, km.
// az_jb (out): source-to-site angle in the surface-projection frame, degrees,
//   above -180 up to 180 (-90 exactly above the (s1, w1) corner).
// rx_nga (out): horizontal distance from the top-edge trace, km, positive
//   toward the dip direction.
// ry0_nga (out): distance parallel to strike beyond the nearer end, km, on the
//   hanging-wall side off the ends (regions 2, 3, 8, 9), else 0.
// d_cd2f (out): r_rup, km.
// az_cd2f (out): always 999.9.
// d_c (out): r_cmpbl, km.
// az_c (out): always 999.9.
// d_sta_n, d_sta_e (out): station offset north and east of the reference
//   point, km.
// icase_cd2f (out): region code in the fault plane against the rupture.
// icase_c (out): region code in the fault plane against the part below h_min_c.
// icase_jb (in and out): region code 1 to 9 against the surface projection;
//   kept when the station cannot be placed (a NaN input), in which case the
//   measures resting on the unplaced distances are NaN. When the code is then
//   not 1 to 9, " Computing az_jb in rupgeomf, icase_jb /= 1-9; QUIT!" is
//   written and the run ends with exit status 1.
void rupgeomf(bool cartesian_coordinates, float N_sta, float E_sta, float N_ref, float E_ref, float h_ref,
              float strike_f, float dip_f, float w1, float w2, float s1, float s2, float h_min_c, float& d_jb,
              float& az_jb, float& rx_nga, float& ry0_nga, float& d_cd2f, float& az_cd2f, float& d_c, float& az_c,
              float& d_sta_n, float& d_sta_e, int& icase_cd2f, int& icase_c, int& icase_jb);

}  // namespace geo
