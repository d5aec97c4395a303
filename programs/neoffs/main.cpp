// neoffs: north and east offsets, and their resultant, of a point from a
// reference point, once from the latitude tables of neoffs_f and once on a
// sphere, for every group of a control file.
//
// Control file: line 1 skipped; line 2 the output-file name; line 3 skipped;
// then groups of a title line, the reference latitude and longitude and the
// point's latitude and longitude (degrees, east positive, free form), up to a
// title that starts with STOP.
#include <string>
#include <string_view>

#include "geo/neoffs_f.hpp"
#include "neoffs_lines.hpp"
#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/fixed_fields.hpp"
#include "runtime/list_input.hpp"
#include "runtime/list_output.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "sphere_offsets.hpp"
#include "text/open_control_file.hpp"
#include "text/open_results_file.hpp"
#include "text/stop_line.hpp"
#include "text/trim_c.hpp"

int main() {
  rt::trace_scope scope("neoffs");
  rt::start_console();

  const auto [f_in, nc_f_in, nu_in] = text::open_control_file(
      " Enter name of control file (cr = NEOFFS.CTL; CTL-BRK to quit): ", "neoffs.ctl",
      text::default_test::first_four, 30);
  rt::write_line(rt::console_out, rt::list_line().text(rt::head(f_in, nc_f_in)).str());
  std::string skipped;  // lines 1 and 3 hold any text
  rt::read_text_required(nu_in, skipped);
  // A blank line 2 names no file: refuse the run rather than invent a name.
  const auto [f_out, nc_f_out, nu_out] = text::open_results_file(
      nu_in, rt::head(f_in, nc_f_in), 30, " The output file name on line 2 of the control file is blank; QUITTING!");

  rt::read_text_required(nu_in, skipped);

  // Set before the first group: a null value or a slash in a point's numbers
  // leaves a variable as it was.
  float alat_ref = 0.0f, along_ref = 0.0f, vlat = 0.0f, vlong = 0.0f;
  float vn = 0.0f, ve = 0.0f;
  std::string buf;
  int nc_buf = 0;
  long n_group = 0;
  for (;;) {
    buf = rt::blanks(70);
    rt::read_text_required(nu_in, buf);
    text::trim_c(buf, nc_buf);
    rt::write_line(rt::console_out, rt::list_line().text(rt::head(buf, nc_buf)).str());
    rt::write_line(nu_out, rt::list_line().str());
    rt::write_line(nu_out, rt::record().text(rt::head(buf, nc_buf)).str());

    if (text::is_stop_line(buf)) {
      rt::close_unit(nu_in);
      rt::close_unit(nu_out);
      rt::stop(0);
    }

    rt::read_list(nu_in, {&alat_ref, &along_ref});
    rt::read_list(nu_in, {&vlat, &vlong});
    // A failure while this group is worked on names it and its line.
    const rt::input_mark mark(nu_in, "group", ++n_group);
    // The tables end at 70 degrees; a reference point beyond them (or a NaN
    // latitude) has no table offsets, so the run stops before computing any.
    if (!geo::neoffs_f_covers(alat_ref)) {
      rt::refuse({rt::list_line()
                      .text("Reference latitude")
                      .num(alat_ref)
                      .text("lies outside the latitude tables (-70 to 70 degrees); QUITTING!")
                      .str()},
                 {nu_in, nu_out});
    }

    geo::neoffs_f(vlat, vlong, alat_ref, along_ref, vn, ve);
    rt::write_line(nu_out, values_line(" Ref. lat, long. = ", {alat_ref, along_ref}));
    rt::write_line(nu_out, values_line(" vlat, vlong = ", {vlat, vlong}));
    rt::write_line(nu_out, values_line(" Using Richter tables: Distance north, east, dist (km) = ",
                                       {vn, ve, rt::hypot_s(double(vn), double(ve))}));

    sphere_offsets(vlat, vlong, alat_ref, along_ref, vn, ve);
    rt::write_line(nu_out, values_line(" Using sphere approx : Distance north, east, dist (km) = ",
                                       {vn, ve, rt::hypot_s(double(vn), double(ve))}));
  }
}
