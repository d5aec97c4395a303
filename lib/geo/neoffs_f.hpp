// North/east offsets from latitude tables.
#pragma once

#include <span>

// Whether the tables cover a reference latitude: |alat_ref| from 0 to 70 degrees
// (a NaN is not covered). Callers refuse a reference point outside this range
// before they compute.
bool neoffs_f_covers(float alat_ref);

// alat_sta, along_sta (in): station, degrees (longitude east positive).
// alat_ref, along_ref (in): reference point, degrees.
// d_sta_n, d_sta_e (out): km north and east of the reference point; both NaN
//   for a reference latitude the tables do not cover (no table row is read).
void neoffs_f(float alat_sta, float along_sta, float alat_ref, float along_ref, float& d_sta_n, float& d_sta_e);

// Bisection in a monotonic table.
// xx (in): table of n single-precision values, ascending or descending.
// n (in): its number of entries (at most xx.size()).
// x (in): the value to place.
// j (out): position counted from 1 with xx(j) <= x < xx(j+1) (ascending);
//   0 or n for a value outside the table.
void locate(std::span<const float> xx, int n, float x, int& j);
