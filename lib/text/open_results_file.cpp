#include "text/open_results_file.hpp"

#include <string>

#include "runtime/failure.hpp"
#include "runtime/file_identity.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/get_lun.hpp"
#include "text/trim_c.hpp"

namespace text {

opened_file open_results_file(int nu_ctl, std::string_view f_ctl, std::size_t f_out_length,
                              std::string_view blank_name_message) {
  rt::trace_scope scope("open_results_file");
  opened_file out;
  out.name = rt::blanks(f_out_length);
  rt::read_text_required(nu_ctl, out.name);
  trim_c(out.name, out.nc);
  if (out.nc == 0) rt::refuse({std::string(blank_name_message)}, {nu_ctl});
  const std::string name(out.trimmed());
  // The report's first line would cut the control file, or the answers the
  // console input is still read from.
  if (rt::same_file(name, f_ctl)) {
    rt::refuse({" The results file " + name + " is the control file; QUITTING!"}, {nu_ctl});
  }
  if (rt::same_file_as_descriptor(name, 0)) {
    rt::refuse({" The results file " + name + " is the console input; QUITTING!"}, {nu_ctl});
  }
  get_lun(out.lun);
  rt::open_output(out.lun, name);
  return out;
}

}  // namespace text
