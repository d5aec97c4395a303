// Copying a comment block to a report, every line 80 characters wide.
#include "text/write_cmnts2skip.hpp"

#include <span>
#include <string>

#include "runtime/failure.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/trim_c.hpp"

namespace text {

void write_cmnts2skip(int nu_out, std::span<const std::string> cmnts2skip, int nc_cmnts2skip) {
  rt::trace_scope scope("write_cmnts2skip");
  constexpr std::size_t buf_length = 80;
  if (nc_cmnts2skip < 1) return;
  // A count beyond the array would index outside its bounds.
  if (static_cast<std::size_t>(nc_cmnts2skip) > cmnts2skip.size()) {
    rt::fail(rt::severity::out_of_bounds, "write_cmnts2skip: nc_cmnts2skip = " + std::to_string(nc_cmnts2skip) +
                                              " exceeds the size " + std::to_string(cmnts2skip.size()) +
                                              " of the array cmnts2skip");
  }
  std::string buf;
  for (int k = 0; k < nc_cmnts2skip; ++k) {
    buf = rt::blanks(buf_length);
    rt::assign_text(buf, cmnts2skip[static_cast<std::size_t>(k)]);
    int nc_buf = 0;
    trim_c(buf, nc_buf);
    // The whole buffer, trailing blanks included.
    rt::write_line(nu_out, buf);
  }
}

}  // namespace text
