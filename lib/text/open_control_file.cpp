#include "text/open_control_file.hpp"

#include "runtime/failure.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/get_lun.hpp"

namespace text {

opened_file open_control_file(std::string_view prompt, std::string_view default_name, default_test test,
                              std::size_t f_ctl_length) {
  rt::trace_scope scope("open_control_file");
  opened_file ctl;
  ctl.name = rt::blanks(f_ctl_length);
  control_file_prompt(prompt, default_name, test, ctl.name, ctl.nc);
  get_lun(ctl.lun);
  rt::open_input(ctl.lun, ctl.trimmed());
  return ctl;
}

}  // namespace text
