// Reading one comment block: the label_line, then every "!" or "|" line.
#include "text/skipcmnt.hpp"

#include <span>
#include <string>

#include "runtime/failure.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/trim_c.hpp"

namespace text {

void skipcmnt(int nu, std::span<std::string> comment, int& ncomments) {
  rt::trace_scope scope("skipcmnt");
  // Only the first 80 characters of a line take part in the test and in what is stored.
  constexpr std::size_t buf_length = 80;

  ncomments = 0;
  // Lines taken into the block so far, stored or not: the first one is the
  // label_line whatever it holds, also when the caller's array has no room.
  int nread = 0;
  std::string buf;
  for (;;) {
    buf = rt::blanks(buf_length);
    // At the end of the file the block ends with what it has; nothing to step back.
    if (!rt::read_text(nu, buf)) return;
    int nc_buf = 0;
    trim_c(buf, nc_buf);
    if (buf[0] == '!' || buf[0] == '|' || nread == 0) {
      ++nread;
      // A block longer than the caller's array is still consumed whole, so the
      // file stays positioned at the data line; only the lines that fit are kept.
      if (static_cast<std::size_t>(ncomments) < comment.size()) {
        rt::assign_text(comment[static_cast<std::size_t>(ncomments)], rt::head(buf, nc_buf));
        ++ncomments;
      }
      continue;
    }
    // The data line: the caller reads it again, whole.
    rt::step_back(nu);
    return;
  }
}

}  // namespace text
