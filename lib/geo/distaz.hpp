// Great-circle distance and azimuths between two points, single precision,
// on geocentric latitudes.
#pragma once

// wlongsign (in): +1 when positive longitudes are west, -1 when east.
// alat, along (in): point A, degrees (latitude north positive).
// blat, blong (in): point B, degrees.
// rdeg (out): distance, degrees of arc, 0 to 180.
// rkm (out): rdeg * km_per_deg.
// az (out): azimuth at A toward B, degrees clockwise from north, 0 to 360.
// baz (out): back azimuth at B toward A, 0 to 360.
void distaz(float wlongsign, float alat, float along, float blat, float blong, float& rdeg, float& rkm, float& az,
            float& baz);
