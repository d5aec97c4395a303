// Trimmed text: content moved to column 1, tabs made blanks, the rest blank.
#pragma once

#include <string>

namespace text {

// cstr (in/out): blank-padded buffer of any declared length; becomes trimmed text.
// nchar (out): its count of significant characters, 0 for an empty result.
void trim_c(std::string& cstr, int& nchar);

}  // namespace text
