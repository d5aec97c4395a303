// The largest number of planar segments of one fault.
#pragma once

namespace geo {

// A fault has 1 to max_segments segments: rupgeom refuses more and sizes its
// segment arrays by it, and rupgeomf and neoffs_f keep the values of this many
// segments (or reference points) from one station to the next.
inline constexpr int max_segments = 10;

}  // namespace geo
