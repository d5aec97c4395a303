#include "text/control_file_opening.hpp"

#include "runtime/failure.hpp"
#include "runtime/file_identity.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/get_lun.hpp"
#include "text/trim_c.hpp"

namespace text {

void open_control_and_results(const control_file_opening& texts,
                              const std::function<void(int nu_ctl, std::string_view f_ctl)>& before_name,
                              std::string& f_ctl, int& nc_f_ctl, int& nu_ctl, std::string& f_out, int& nc_f_out,
                              int& nu_out) {
  rt::trace_scope scope("open_control_and_results");
  f_ctl = rt::blanks(texts.f_ctl_length);
  control_file_prompt(texts.prompt, texts.default_name, texts.test, f_ctl, nc_f_ctl);
  get_lun(nu_ctl);
  const std::string_view control_name = rt::head(f_ctl, nc_f_ctl);
  rt::open_input(nu_ctl, control_name);

  if (before_name) before_name(nu_ctl, control_name);

  f_out = rt::blanks(texts.f_out_length);
  rt::read_text_required(nu_ctl, f_out);
  trim_c(f_out, nc_f_out);
  if (nc_f_out == 0) rt::refuse({std::string(texts.blank_name_message)}, {nu_ctl});
  const std::string_view results_name = rt::head(f_out, nc_f_out);
  // The report's first line would cut the control file.
  if (rt::same_file(results_name, control_name)) {
    rt::refuse({" The results file " + std::string(results_name) + " is the control file; QUITTING!"}, {nu_ctl});
  }
  get_lun(nu_out);
  rt::open_output(nu_out, results_name);
}

}  // namespace text
