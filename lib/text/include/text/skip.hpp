// Passing over a fixed count of lines.
#pragma once

namespace text {

// lunit (in): an input unit positioned at the start of a line.
// nlines (in): number of lines to read and discard; nothing when below 1.
// The end of the file before nlines lines is the end-of-file failure.
void skip(int lunit, int nlines);

}  // namespace text
