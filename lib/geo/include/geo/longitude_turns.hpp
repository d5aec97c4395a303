// Longitude differences across the 180th meridian.
#pragma once

namespace geo {

// A longitude difference reduced by whole turns of 360 degrees into (-180, 180]:
// a station at -179 seen from a reference at 179 lies 2 degrees east, not 358
// west.
// dlong (in): degrees, any value. A difference already in the range comes back
//   unchanged (a negative zero too); NaN and infinities come back as they are.
// The reduction is exact, so a single difference reduced in double and stored
// in single loses nothing.
double reduce_longitude_turns(double dlong);

}  // namespace geo
