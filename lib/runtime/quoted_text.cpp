// Quoting of input in failure messages.
#include "runtime/quoted_text.hpp"

namespace rt {

std::string quoted_value(std::string_view text) {
  const bool cut = text.size() > quoted_head_length;
  const std::string_view head = cut ? text.substr(0, quoted_head_length) : text;
  constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(head.size() + 5);
  out += '"';
  for (const char c : head) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
      out += "\\x";
      out += hex[byte >> 4];
      out += hex[byte & 0x0f];
    } else {
      out += c;
    }
  }
  if (cut) out += "...";
  out += '"';
  return out;
}

}  // namespace rt
