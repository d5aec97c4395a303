// Distances from segment 1's reference point to a station.
#pragma once

// cartesian_coords (in): true for km north and east, false for degrees.
// N_sta, E_sta (in): the station (latitude, longitude east positive; or km).
// N_ref, E_ref (in): segment 1's reference point, in the same form.
// h_ref (in): segment 1's reference depth, km.
// r_ref2sta_horiz (out): horizontal distance, km (great circle in degrees mode).
// r_ref2sta_slant (out): distance from the reference point at depth h_ref, km.
// Station elevation and elev_ref take no part.
void ref2sta_distances(bool cartesian_coords, float N_sta, float E_sta, float N_ref, float E_ref, float h_ref,
                       float& r_ref2sta_horiz, float& r_ref2sta_slant);
