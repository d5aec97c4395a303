// A file of the control-file opening, as the program holds it: the name in its
// declared length, the name's trimmed length, and the unit it is open on.
#pragma once

#include <string>
#include <string_view>

#include "runtime/text_buffer.hpp"

namespace text {

// A main takes the parts by name: `const auto [f_ctl, nc_f_ctl, nu_ctl] = ...;`.
struct opened_file {
  std::string name;  // blank-padded to the program's declared length
  int nc = 0;        // trimmed length: name(1:nc) is the name the file was opened by
  int lun = 0;       // the unit the file is open on

  [[nodiscard]] std::string_view trimmed() const { return rt::head(name, nc); }
};

}  // namespace text
