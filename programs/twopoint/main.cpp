// twopoint: great-circle distance, azimuth and back azimuth between the two
// points of every pair of a control file, once through double-precision working
// values (distazdp) and once in single precision (distaz) from the same points
// rounded to single, written one block above the other so they can be compared.
//
// Control file: line 1 skipped; line 2 the results-file name; line 3 skipped;
// line 4 sign_west_longitude; line 5 skipped; then groups of a title line and
// two point lines (latitude, longitude in degrees), up to a title that starts
// with STOP.
#include <string>
#include <string_view>

#include "distazdp.hpp"
#include "geo/distaz.hpp"
#include "runtime/failure.hpp"
#include "runtime/list_input.hpp"
#include "runtime/list_output.hpp"
#include "runtime/precision.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/open_control_file.hpp"
#include "text/open_results_file.hpp"
#include "text/skip.hpp"
#include "text/stop_line.hpp"
#include "text/trim_c.hpp"
#include "twopoint_lines.hpp"

int main() {
  rt::trace_scope scope("twopoint");
  rt::start_console();

  const auto [f_ctl, nc_f_ctl, nu_ctl] = text::open_control_file(
      " Enter name of control file (cr=TWOPOINT.CTL; CTL-BRK to quit): ", "twopoint.ctl",
      text::default_test::first_four, 100);
  rt::write_line(rt::console_out, rt::list_line().text(" Control file: ").text(rt::head(f_ctl, nc_f_ctl)).str());
  text::skip(nu_ctl, 1);
  // A blank name line names no file: refuse the run rather than guess one.
  const auto [f_out, nc_f_out, nu_out] =
      text::open_results_file(nu_ctl, rt::head(f_ctl, nc_f_ctl), 100,
                              " The results-file name on line 2 of the control file is blank; QUITTING!");

  text::skip(nu_ctl, 1);
  // Set before the read: a null value or a slash on line 4 leaves it as it is.
  float sign_west_longitude = 0.0f;
  rt::read_list(nu_ctl, {&sign_west_longitude});
  const std::string setting = setting_line(sign_west_longitude);
  rt::write_line(rt::console_out, setting);
  rt::write_line(nu_out, setting);

  text::skip(nu_ctl, 1);

  // Set before the first group for the same reason as sign_west_longitude.
  double alat_1 = 0.0, along_1 = 0.0, alat_2 = 0.0, along_2 = 0.0;
  float rdeg = 0.0f, rkm = 0.0f, az = 0.0f, baz = 0.0f;
  std::string buf;
  int nc_buf = 0;
  long n_pair = 0;
  // The lines of a group are formed in storage kept from group to group, so
  // that a group allocates nothing.
  rt::list_line title, point_1, point_2;
  rt::record result;
  for (;;) {
    buf.assign(60, ' ');
    rt::read_text_required(nu_ctl, buf);
    // The title goes out untrimmed, all 60 columns, before it is tested.
    rt::write_line(rt::console_out, title.clear().text(buf).view());
    rt::write_line(nu_out, title.clear().view());
    rt::write_line(nu_out, buf);

    text::trim_c(buf, nc_buf);
    if (text::is_stop_line(buf)) {
      rt::close_unit(nu_ctl);
      rt::close_unit(nu_out);
      // Announced once the close has written the report's last block.
      rt::write_line(rt::console_out, " Results written to " + std::string(rt::head(f_out, nc_f_out)));
      rt::stop(0);
    }

    rt::read_list(nu_ctl, {&alat_1, &along_1});
    rt::read_list(nu_ctl, {&alat_2, &along_2});
    // A failure while this pair is worked on names it and its line.
    const rt::input_mark mark(nu_ctl, "pair", ++n_pair);
    // Each point line is formed once, for the console and the results file.
    rt::write_line(rt::console_out, point_line(point_1, alat_1, along_1));
    rt::write_line(rt::console_out, point_line(point_2, alat_2, along_2));

    rt::write_line(nu_out, " Double precision: ");
    rt::write_line(nu_out, point_1.view());
    rt::write_line(nu_out, point_2.view());
    distazdp(sign_west_longitude, alat_1, along_1, alat_2, along_2, rdeg, rkm, az, baz);
    rt::write_line(nu_out, result_line(result, rdeg, rkm, az, baz));

    // The single block starts from the same points rounded to single precision.
    const float alat_1s = rt::sp(alat_1), along_1s = rt::sp(along_1);
    const float alat_2s = rt::sp(alat_2), along_2s = rt::sp(along_2);
    rt::write_line(nu_out, " Single precision: ");
    rt::write_line(nu_out, point_line(point_1, alat_1s, along_1s));
    rt::write_line(nu_out, point_line(point_2, alat_2s, along_2s));
    geo::distaz(sign_west_longitude, alat_1s, along_1s, alat_2s, along_2s, rdeg, rkm, az, baz);
    rt::write_line(nu_out, result_line(result, rdeg, rkm, az, baz));
  }
}
