// Upper-casing of a text buffer in place.
#pragma once

#include <string>

namespace text {

// text (in/out): every letter a to z of the whole declared buffer becomes its
// capital; every other character, codes above 127 included, is left unchanged.
void upstr(std::string& text);

}  // namespace text
