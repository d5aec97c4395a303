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
#include "runtime/fixed_fields.hpp"
#include "runtime/list_input.hpp"
#include "runtime/list_output.hpp"
#include "runtime/precision.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/control_file_opening.hpp"
#include "text/skip.hpp"
#include "text/stop_line.hpp"
#include "text/trim_c.hpp"

namespace {

// The 70-column result line of one distance computation, formed in `line`.
std::string_view result_line(rt::record& line, float rdeg, float rkm, float az, float baz) {
  return line.clear()
      .blanks(2)
      .text("dst(degree), dst(km), az, baz = ")
      .blanks(1)
      .scientific(rdeg, 10, 3)
      .blanks(1)
      .scientific(rkm, 10, 3)
      .blanks(1)
      .fixed(az, 6, 2)
      .blanks(1)
      .fixed(baz, 6, 2)
      .view();
}

// Free-form lines of one point, formed in `line`: the read values, and the same
// rounded to single.
std::string_view point_line(rt::list_line& line, double alat, double along) {
  return line.clear().num(alat).num(along).view();
}
std::string_view point_line(rt::list_line& line, float alat, float along) {
  return line.clear().num(alat).num(along).view();
}

}  // namespace

int main() {
  rt::trace_scope scope("twopoint");
  rt::start_console();

  std::string f_ctl;
  int nc_f_ctl = 0;
  int nu_ctl = 0;
  std::string f_out;
  int nc_f_out = 0;
  int nu_out = 0;
  // A blank name line names no file: refuse the run rather than guess one.
  text::open_control_and_results(
      {" Enter name of control file (cr=TWOPOINT.CTL; CTL-BRK to quit): ", "twopoint.ctl",
       text::default_test::first_four, 100, 100,
       " The results-file name on line 2 of the control file is blank; QUITTING!"},
      [](int nu, std::string_view name) {
        rt::write_line(rt::console_out, rt::list_line().text(" Control file: ").text(name).str());
        text::skip(nu, 1);
      },
      f_ctl, nc_f_ctl, nu_ctl, f_out, nc_f_out, nu_out);

  text::skip(nu_ctl, 1);
  // Set before the read: a null value or a slash on line 4 leaves it as it is.
  float sign_west_longitude = 0.0f;
  rt::read_list(nu_ctl, {&sign_west_longitude});
  const std::string setting =
      rt::record().blanks(1).text(" sign_west_longitude = ").blanks(1).fixed(sign_west_longitude, 5, 1).str();
  rt::write_line(rt::console_out, setting);
  rt::write_line(nu_out, setting);

  text::skip(nu_ctl, 1);

  // Set before the first group for the same reason as sign_west_longitude.
  double alat_1 = 0.0, along_1 = 0.0, alat_2 = 0.0, along_2 = 0.0;
  float rdeg = 0.0f, rkm = 0.0f, az = 0.0f, baz = 0.0f;
  std::string buf;
  int nc_buf = 0;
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
      rt::write_line(rt::console_out, " Results written to " + std::string(rt::head(f_out, nc_f_out)));
      rt::close_unit(nu_ctl);
      rt::close_unit(nu_out);
      rt::stop(0);
    }

    rt::read_list(nu_ctl, {&alat_1, &along_1});
    rt::read_list(nu_ctl, {&alat_2, &along_2});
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
