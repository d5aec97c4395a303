// The control-file dialogue: asked again, without limit, until the file exists.
#include "text/control_file_prompt.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/failure.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/trim_c.hpp"

namespace text {

void control_file_prompt(std::string_view prompt, std::string_view default_name, default_test test,
                         std::string& f_ctl, int& nc_f_ctl) {
  rt::trace_scope scope("control_file_prompt");
  // twopoint and neoffs look at the first four characters only, so a name typed
  // after four blanks is replaced by the default.
  constexpr std::size_t tested_prefix = 4;
  for (;;) {
    f_ctl = rt::blanks(f_ctl.size());
    rt::write_prompt(prompt);
    rt::read_text_required(rt::console_in, f_ctl);
    const std::size_t tested = test == default_test::whole_answer ? f_ctl.size()
                                                                   : std::min(tested_prefix, f_ctl.size());
    // Only the blank counts: an answer holding a tab is not empty.
    if (f_ctl.find_first_not_of(' ', 0) >= tested) rt::assign_text(f_ctl, default_name);
    trim_c(f_ctl, nc_f_ctl);
    if (rt::file_exists(rt::head(f_ctl, nc_f_ctl))) return;
    rt::write_line(rt::console_out, " ******* FILE DOES NOT EXIST ******* ");
  }
}

}  // namespace text
