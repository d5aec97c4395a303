// Great-circle distance and azimuths between two points, single precision,
// on geocentric latitudes.
#pragma once

namespace geo {

// Distance in degrees and km, azimuth and back azimuth from point A to point B.
// wlongsign (in): the longitude sign setting, +1 when the caller's positive
//   longitudes are west, -1 when east; every longitude is multiplied by
//   -wlongsign (any other value scales the longitudes by it).
// alat (in): latitude of A, degrees, north positive, -90 to 90.
// along (in): longitude of A, degrees, sign as set by wlongsign.
// blat (in): latitude of B, degrees, north positive, -90 to 90.
// blong (in): longitude of B, degrees, sign as set by wlongsign.
// rdeg (out): great-circle distance, degrees of arc, 0 to 180.
// rkm (out): distance, km: the stored rdeg times km_per_deg.
// az (out): azimuth at A toward B, degrees clockwise from north, 0 to 360
//   (both ends possible).
// baz (out): back azimuth at B toward A, degrees clockwise from north, 0 to 360.
// Identical inputs give 0 for all four results, as do points whose radian
// coordinates coincide in single precision (no direction is left).
void distaz(float wlongsign, float alat, float along, float blat, float blong, float& rdeg, float& rkm, float& az,
            float& baz);

// The distance alone: rdeg and rkm exactly as distaz gives them (the same
// steps), without the two azimuths, for a caller that needs only the distance.
void distaz_distance(float wlongsign, float alat, float along, float blat, float blong, float& rdeg, float& rkm);

}  // namespace geo
