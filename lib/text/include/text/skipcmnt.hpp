// Reading the comment block in front of a control-file item.
//
// A block is its label_line (the first line, whatever it holds) and then every
// line whose first character that is neither blank nor tab is "!" or "|". Only
// the first 80 characters of a line take part; each stored line is their
// trimmed text, blank-padded (or cut) to the element length of the array.
#pragma once

#include <span>
#include <string>

namespace text {

// nu (in): the control-file unit, positioned at the start of a line.
// comment (out): lines 1 to ncomments of the block; each element keeps its
//   declared length. Lines beyond the array's size are read as part of the
//   block but not stored; elements after line ncomments are left as they were.
// ncomments (out): number of lines stored (0 at the end of the file at once).
// On return nu stands at the start of the line that ended the block (stepped
// back), or at the end of the file.
void skipcmnt(int nu, std::span<std::string> comment, int& ncomments);

}  // namespace text
