// Passing over a fixed count of lines of a control file.
#include "text/skip.hpp"

#include <string>
#include <string_view>

#include "runtime/failure.hpp"
#include "runtime/units.hpp"

namespace text {

void skip(int lunit, int nlines) {
  rt::trace_scope scope("skip");
  std::string_view line;
  for (int k = 1; k <= nlines; ++k) {
    if (!rt::read_line(lunit, line)) {
      rt::fail(rt::severity::end_of_file,
               rt::end_of_input_message(lunit, "where a line is still expected (" + std::to_string(k - 1) + " of " +
                                                   std::to_string(nlines) + " lines to skip passed)"));
    }
    if (rt::last_line_cut(lunit)) rt::fail_line_too_long(lunit, "a line read");
  }
}

}  // namespace text
