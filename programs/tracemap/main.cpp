// tracemap: the map outline of every fault rectangle of a control file, as a
// closed ring of five latitude/longitude vertices with descriptive texts.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "fault_corners.hpp"
#include "runtime/failure.hpp"
#include "runtime/list_input.hpp"
#include "runtime/list_output.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/open_control_file.hpp"
#include "text/open_results_file.hpp"
#include "text/skip.hpp"
#include "text/stop_line.hpp"
#include "text/trim_c.hpp"
#include "tracemap_lines.hpp"

int main() {
  rt::trace_scope scope("tracemap");
  rt::start_console();

  // Dialogue: a blank answer (the whole of it) takes the default name. Head of
  // the control file: two lines of text, the output name, one line.
  const auto [f_ctl, nc_f_ctl, nu_ctl] = text::open_control_file(
      " Enter name of control file (cr = TRACEMAP.CTL; CTL-BRK to quit): ", "tracemap.ctl",
      text::default_test::whole_answer, 300);
  std::string echo = " ";
  echo += rt::head(f_ctl, nc_f_ctl);
  rt::write_line(rt::console_out, echo);
  text::skip(nu_ctl, 2);
  const auto [f_col, nc_f_col, nu_col] = text::open_results_file(
      nu_ctl, rt::head(f_ctl, nc_f_ctl), 300, " Line 3 of the control file names no output file; QUITTING!");
  rt::write_line(nu_col, " vertex      lat      long fault_info");
  text::skip(nu_ctl, 1);

  // Values read for one group stay until the next group overwrites them.
  float alat_ref = 0.0f;
  float along_ref = 0.0f;
  float depth = 0.0f;
  float strike = 0.0f;
  float dip = 0.0f;
  std::array<float, 2> s{};
  std::array<float, 2> w{};
  std::array<float, 4> vlat{};
  std::array<float, 4> vlong{};
  std::array<std::string, 5> fault_info;
  fault_info.fill(rt::blanks(80));
  std::string buf = rt::blanks(80);
  bool first_group = true;

  long n_group = 0;
  for (;;) {
    buf = rt::blanks(80);
    rt::read_text_required(nu_ctl, buf);
    rt::write_line(rt::console_out, " " + buf);
    int nc_buf = 0;
    text::trim_c(buf, nc_buf);
    fault_info[0] = buf;
    if (text::is_stop_line(buf)) {
      rt::close_unit(nu_ctl);
      rt::close_unit(nu_col);
      rt::stop(0);
    }

    const rt::targets_set set =
        rt::read_list(nu_ctl, {&alat_ref, &along_ref, &depth, &strike, &dip, &s[0], &s[1], &w[0], &w[1]});
    // A null value or an early slash in the first group has no earlier group
    // to fall back on.
    if (first_group) {
      const std::array<const char*, 9> names{"alat_ref", "along_ref", "depth", "strike", "dip",
                                             "s(1)",     "s(2)",      "w(1)",  "w(2)"};
      std::string missing;
      for (std::size_t k = 0; k < names.size(); ++k) {
        if (!rt::target_was_set(set, k)) missing += (missing.empty() ? "" : ", ") + std::string(names[k]);
      }
      if (!missing.empty()) {
        rt::refuse({" The first fault group gives no value for " + missing + "; QUITTING!"}, {nu_ctl, nu_col});
      }
      first_group = false;
    }

    rt::assign_text(fault_info[1], reference_point_text(alat_ref, along_ref));
    rt::assign_text(fault_info[2], reference_depth_text(depth));
    rt::assign_text(fault_info[3], orientation_text(strike, dip));
    rt::assign_text(fault_info[4], extent_text(s, w));

    // A failure while this group is worked on names it and its line.
    const rt::input_mark mark(nu_ctl, "group", ++n_group);
    fault_corners(alat_ref, along_ref, strike, dip, s, w, vlat, vlong);

    // The ring: top edge, bottom edge back, closed at corner 1. The row number
    // is the line's place in the ring, not the corner number.
    const std::array<int, 5> iorder{1, 3, 4, 2, 1};
    for (int i = 1; i <= 5; ++i) {
      std::string& text = fault_info[static_cast<std::size_t>(i - 1)];
      int nc_fault_info = 0;
      text::trim_c(text, nc_fault_info);
      const auto k = static_cast<std::size_t>(iorder[static_cast<std::size_t>(i - 1)] - 1);
      rt::write_line(nu_col, vertex_line(i, vlat[k], vlong[k], rt::head(text, nc_fault_info)));
    }
    rt::write_line(nu_col, rt::list_line().str());
  }
}
