// North/east offsets from latitude tables.
#pragma once

#include <span>

namespace geo {

// Whether the tables cover a reference latitude.
// alat_ref (in): reference latitude, degrees; covered when its magnitude is
//   from 0 to 70 (a NaN or an infinity is not covered).
// Callers refuse a reference point outside this range before they compute.
bool neoffs_f_covers(float alat_ref);

// Offsets in km of a station north and east of a reference point, with both
// factors interpolated at the reference latitude.
// alat_sta (in): station latitude, degrees, north positive.
// along_sta (in): station longitude, degrees, east positive.
// alat_ref (in): reference latitude, degrees, magnitude 0 to 70.
// along_ref (in): reference longitude, degrees, east positive.
// d_sta_n (out): km north of the reference point.
// d_sta_e (out): km east of the reference point; the longitude difference is
//   first reduced by whole turns into (-180, 180] degrees.
// Both offsets are NaN for a reference latitude the tables do not cover (no
// table row is read).
// Keeps the two table factors of the last geo::max_segments reference
// latitudes from call to call, in storage of its own (a function-local
// static). The results are the same whether the factors were kept or not, but
// the storage is shared by every caller: not for use from several threads at
// once.
void neoffs_f(float alat_sta, float along_sta, float alat_ref, float along_ref, float& d_sta_n, float& d_sta_e);

// Table position of a value, by bisection in a monotonic table.
// xx (in): table, ascending or descending (equal first and last entries count
//   as ascending); only its first n entries are used.
// n (in): number of entries, 1 to xx.size(); another count is an index out of
//   bounds and ends the run.
// x (in): the value to place.
// j (out): position counted from 1: xx(j) <= x < xx(j+1) in an ascending
//   table, xx(j) > x >= xx(j+1) in a descending one; xx(1) gives 1 and xx(n)
//   gives n - 1; a value before the table gives 0 and one beyond it n (a NaN:
//   0 ascending, n descending).
void locate(std::span<const float> xx, int n, float x, int& j);

}  // namespace geo
