// Passing over a fixed count of lines of a control file.
#include "text/skip.hpp"

#include <string>

#include "runtime/failure.hpp"
#include "runtime/units.hpp"

namespace text {

void skip(int lunit, int nlines) {
  rt::trace_scope scope("skip");
  std::string line;
  for (int k = 1; k <= nlines; ++k) {
    if (!rt::read_line(lunit, line)) {
      rt::fail(rt::severity::end_of_file, "end of file on unit " + std::to_string(lunit) + " (" +
                                              rt::unit_name(lunit) + ") after " + std::to_string(k - 1) +
                                              " of " + std::to_string(nlines) + " lines to skip");
    }
  }
}

}  // namespace text
