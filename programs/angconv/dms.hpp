// Degrees, minutes and seconds to decimal degrees.
#pragma once

// Decimal degrees of the angle D degrees, M minutes, S seconds (all single
// precision): (M + S/60)/60 + |D| rounded once to single, then given the sign
// of D. The sign is read from the sign bit of D, so -0 30 0 is -0.5 while
// 0 30 0 is 0.5. Minutes and seconds enter with the sign they were given and are
// not range-checked.
float dms_to_degrees(float D, float M, float S);
