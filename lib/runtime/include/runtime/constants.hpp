// Constants shared by twin routines, typed and defined as the suite defines them.
#pragma once

namespace rt {

// pi = 4 times the single-precision arc tangent of 1, rounded to single precision.
float pi_single();
// Degrees-to-radians factor: pi_single() / 180, rounded to single precision.
// Angles turned into radians with it make the single-precision cosine of 90
// degrees a tiny negative number (about -4.4E-8), not 0.
float dtor_single();

// Factor from geographic to geocentric latitude: tan(geocentric) = factor * tan(geographic).
inline constexpr float geocentric_latitude_factor = 0.993305f;
// Kilometres per degree of great-circle arc.
inline constexpr float km_per_deg = 111.19f;
// Radius of the spherical Earth, km.
inline constexpr float earth_radius_km = 6371.0f;

}  // namespace rt
