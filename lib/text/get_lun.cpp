// Free unit search, highest number first, so that a program's first file is on
// unit 99 and its second on 98.
#include "text/get_lun.hpp"

#include "runtime/units.hpp"

namespace text {

void get_lun(int& lun) {
  for (int candidate = rt::last_file_unit; candidate >= rt::first_file_unit; --candidate) {
    if (!rt::unit_connected(candidate)) {
      lun = candidate;
      return;
    }
  }
  lun = -1;
}

}  // namespace text
