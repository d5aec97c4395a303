// Map positions of the four corners of a rectangular fault plane.
#pragma once

#include <array>

// Projects the corners of the rectangle vertically onto a spherical Earth and
// gives their latitude and longitude. Corners are numbered by the along-strike
// index j (outer) and the down-dip index i (inner): corner 1 = (s(1), w(1)),
// corner 2 = (s(1), w(2)), corner 3 = (s(2), w(1)), corner 4 = (s(2), w(2));
// element k - 1 of vlat and vlong holds corner k.
//
// alat_ref (in): latitude of the reference point, degrees, north positive.
// along_ref (in): longitude of the reference point, degrees, east positive.
// strike (in): degrees clockwise from north; the plane dips to the right of it.
// dip (in): degrees from the horizontal.
// s (in): along-strike distances of the rectangle's ends from the reference
//   point, km, in either order.
// w (in): down-dip distances of its top and bottom edges from the reference
//   point, km, measured in the fault plane, in either order.
// vlat, vlong (out): corner latitudes and longitudes, degrees; neither wrapped
//   nor clamped (a corner beyond a pole has a latitude above 90).
// A strike or dip whose radian value reaches 823000 in magnitude ends the run
// as a domain failure of sine or cosine.
void fault_corners(float alat_ref, float along_ref, float strike, float dip, const std::array<float, 2>& s,
                   const std::array<float, 2>& w, std::array<float, 4>& vlat, std::array<float, 4>& vlong);
