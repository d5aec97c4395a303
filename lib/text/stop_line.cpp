#include "text/stop_line.hpp"

#include <string>

#include "text/upstr.hpp"

namespace text {

bool is_stop_line(std::string_view buf) {
  std::string buf4(buf.substr(0, 4));  // within the short-string storage
  upstr(buf4);
  return buf4 == "STOP";
}

}  // namespace text
