// Copying a comment block to an output file.
#pragma once

#include <span>
#include <string>

namespace text {

// nu_out (in): output unit, connected.
// cmnts2skip (in): the block's lines.
// nc_cmnts2skip (in): number of lines to write, from the first (nothing when
//   below 1; more than cmnts2skip holds is the out-of-bounds failure). Each is
//   written 80 characters wide: its first 80 characters, trimmed, blank-padded,
//   trailing blanks included.
void write_cmnts2skip(int nu_out, std::span<const std::string> cmnts2skip, int nc_cmnts2skip);

}  // namespace text
