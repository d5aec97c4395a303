// Upper-casing by the ASCII codes of a to z alone, so that the result does not
// depend on a locale and bytes of other encodings (codes above 127) pass through.
#include "text/upstr.hpp"

#include <string>

namespace text {

void upstr(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  }
}

}  // namespace text
