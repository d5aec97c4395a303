// rupgeom: finite-fault source-to-site distances (r_rup, r_cmpbl, r_jb, rx_nga,
// ry0_nga, az_jb, icase) of every station of a list against a fault of 1 to 10
// planar rectangular segments, written as one fixed-width report.
//
// The control file is a sequence of items, each behind a comment block: layout
// date, output file name, h_min_c, n_f, coordinate mode, the n_f segment lines,
// then the station list up to a STOP line or the end of the file. The report
// streams: each station line read gives one record written.
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "geo/max_segments.hpp"
#include "geo/neoffs_f.hpp"
#include "geo/rupgeommf.hpp"
#include "ref2sta.hpp"
#include "report_lines.hpp"
#include "runtime/failure.hpp"
#include "runtime/fixed_fields.hpp"
#include "runtime/list_input.hpp"
#include "runtime/list_output.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "station_line.hpp"
#include "text/open_control_file.hpp"
#include "text/open_results_file.hpp"
#include "text/skipcmnt.hpp"
#include "text/stop_line.hpp"
#include "text/trim_c.hpp"
#include "text/upstr.hpp"
#include "text/write_cmnts2skip.hpp"

namespace {

// Declared lengths of the text buffers: each decides where an input is cut.
constexpr std::size_t f_ctl_length = 60;         // control-file name
constexpr std::size_t date_ctl_in_length = 30;   // layout-date line
constexpr std::size_t f_out_length = 140;        // output-file name
constexpr std::size_t cstring_length = 60;       // coordinate-mode line, then each station text
constexpr std::size_t buf_length = 200;          // station line
constexpr std::size_t cmnts2skip_lines = 500;    // lines of one comment block
constexpr std::size_t cmnts2skip_length = 200;   // characters of one comment line

// The layout date that a control file of this program must carry.
constexpr std::string_view date_ctl_correct = "12/20/19";

}  // namespace

int main() {
  rt::trace_scope scope("rupgeom");
  rt::start_console();

  // Every comment block overwrites the previous one.
  std::vector<std::string> cmnts2skip(cmnts2skip_lines, rt::blanks(cmnts2skip_length));
  int nc_cmnts2skip = 0;

  const auto [f_ctl, nc_f_ctl, nu_ctl] = text::open_control_file(
      " Enter name of control file (enter = RUPGEOM.CTL; CTL-BRK to quit): ", "rupgeom.ctl",
      text::default_test::whole_answer, f_ctl_length);

  text::skipcmnt(nu_ctl, cmnts2skip, nc_cmnts2skip);
  std::string date_ctl_in = rt::blanks(date_ctl_in_length);
  int nc_date_ctl_in = 0;
  rt::read_text_required(nu_ctl, date_ctl_in);
  text::trim_c(date_ctl_in, nc_date_ctl_in);
  // Both sides are trimmed, so blank padding makes them equal only when identical.
  if (rt::head(date_ctl_in, nc_date_ctl_in) != date_ctl_correct) {
    rt::refuse({" The control file has the wrong date; the proper date is " + std::string(date_ctl_correct),
                "Update your control file and rerun the program!"},
               {nu_ctl});
  }
  text::skipcmnt(nu_ctl, cmnts2skip, nc_cmnts2skip);

  const auto [f_out, nc_f_out, nu_out] = text::open_results_file(nu_ctl, rt::head(f_ctl, nc_f_ctl), f_out_length,
                                                                  " The output file name is blank; QUITTING!");
  rt::write_line(nu_out, " Output of program Rupgeom, using control file " + std::string(rt::head(f_ctl, nc_f_ctl)));

  text::skipcmnt(nu_ctl, cmnts2skip, nc_cmnts2skip);
  text::write_cmnts2skip(nu_out, cmnts2skip, nc_cmnts2skip);
  float h_min_c = 0.0f;
  rt::read_list(nu_ctl, {&h_min_c});
  rt::write_line(nu_out, rt::list_line().num(h_min_c).str());

  text::skipcmnt(nu_ctl, cmnts2skip, nc_cmnts2skip);
  text::write_cmnts2skip(nu_out, cmnts2skip, nc_cmnts2skip);
  int n_f = 0;
  rt::read_list(nu_ctl, {&n_f});
  rt::write_line(nu_out, rt::list_line().num(n_f).str());
  // The segment arrays hold geo::max_segments entries and every station needs
  // at least one segment.
  if (n_f < 1 || n_f > geo::max_segments) {
    rt::refuse({rt::list_line().text(" n_f = ").num(n_f).str(),
            " The number of fault segments must be from 1 to " + std::to_string(geo::max_segments) + "; QUITTING!"},
           {nu_out, nu_ctl});
  }

  text::skipcmnt(nu_ctl, cmnts2skip, nc_cmnts2skip);
  text::write_cmnts2skip(nu_out, cmnts2skip, nc_cmnts2skip);
  std::string cstring = rt::blanks(cstring_length);
  int nc_cstring = 0;
  rt::read_text_required(nu_ctl, cstring);
  text::trim_c(cstring, nc_cstring);
  text::upstr(cstring);
  const bool cartesian_coords = cstring[0] == 'Y';
  rt::write_line(nu_out, rt::record().blanks(1).text(cstring.substr(0, 1)).str());

  text::skipcmnt(nu_ctl, cmnts2skip, nc_cmnts2skip);
  text::write_cmnts2skip(nu_out, cmnts2skip, nc_cmnts2skip);
  rt::write_line(nu_out, "!Reference Point and Fault orientation");
  rt::write_line(nu_out, segment_header_line);
  std::array<float, geo::max_segments> N_ref{}, E_ref{}, elev_ref{}, h_ref{}, strike_f{}, dip_f{}, s1{}, s2{}, w1{},
      w2{};
  for (std::size_t k = 0; k < static_cast<std::size_t>(n_f); ++k) {
    const int i = static_cast<int>(k) + 1;
    rt::read_list(nu_ctl, {&N_ref[k], &E_ref[k], &elev_ref[k], &h_ref[k], &strike_f[k], &dip_f[k], &s1[k], &s2[k],
                           &w1[k], &w2[k]});
    // Every comparison with a NaN is false, so a NaN would pass the tests below
    // and an infinity would reach the geometry. A segment spread over lines is
    // named by the line its read ended on.
    for (const float value : {N_ref[k], E_ref[k], elev_ref[k], h_ref[k], strike_f[k], dip_f[k], s1[k], s2[k], w1[k],
                              w2[k]}) {
      if (!std::isfinite(value)) {
        rt::refuse({" Segment " + std::to_string(i) + " (" + rt::line_origin(nu_ctl) +
                    "): a value is not a finite number; QUITTING!"},
                   {nu_out, nu_ctl});
      }
    }
    if (!(s1[k] < s2[k])) {
      rt::refuse({rt::list_line().text(" i, s1, s2 = ").num(i).num(s1[k]).num(s2[k]).str(),
              rt::list_line().text(" s1 >= s2; this is not allowed; QUITTING!").str()},
             {nu_out, nu_ctl});
    }
    if (!(w1[k] < w2[k])) {
      rt::refuse({rt::list_line().text(" i, w1, w2 = ").num(i).num(w1[k]).num(w2[k]).str(),
              rt::list_line().text(" w1 >= w2; this is not allowed; QUITTING!").str()},
             {nu_out, nu_ctl});
    }
    // The north/east offset tables end at 70 degrees; beyond them no station
    // of this segment could be placed.
    if (!cartesian_coords && !geo::neoffs_f_covers(N_ref[k])) {
      rt::refuse({rt::list_line().text(" i, N_ref = ").num(i).num(N_ref[k]).str(),
              " The reference latitude must lie from -70 to 70 degrees; QUITTING!"},
             {nu_out, nu_ctl});
    }
    rt::write_line(nu_out, segment_echo_line(N_ref[k], E_ref[k], elev_ref[k], h_ref[k], strike_f[k], dip_f[k], s1[k],
                                             s2[k], w1[k], w2[k]));
  }
  // The block in front of the station list is not copied.
  text::skipcmnt(nu_ctl, cmnts2skip, nc_cmnts2skip);

  for (std::string_view line : results_comment_block) rt::write_line(nu_out, line);
  rt::write_line(nu_out, "!");
  rt::write_line(nu_out, column_header_line(n_f));

  std::array<float, geo::max_segments> d_cd2f_segs{}, d_c_segs{}, d_jb_segs{}, rx_nga_segs{}, ry0_nga_segs{},
      az_jb_segs{};
  std::array<int, geo::max_segments> icase_jb_segs{};
  std::string buf = rt::blanks(buf_length);
  // One record for every station, sized once for the whole line.
  rt::record record(static_cast<std::size_t>(report_line_columns(n_f)));
  int ista = 0;
  for (;;) {
    buf.assign(buf_length, ' ');
    if (!rt::read_text(nu_ctl, buf)) break;
    int nc_buf = 0;
    text::trim_c(buf, nc_buf);
    if (text::is_stop_line(buf)) break;
    ++ista;
    // A failure while this station is worked on names it and its line.
    const rt::input_mark mark(nu_ctl, "station", ista);

    float N_sta = 0.0f, E_sta = 0.0f, elev_sta = 0.0f;
    switch (read_station_line(buf, nc_buf, {"station", ista, nu_ctl}, N_sta, E_sta, elev_sta, cstring, nc_cstring)) {
      case station_line_status::ok:
        break;
      case station_line_status::empty_coordinate:
        rt::refuse({" Station line " + std::to_string(ista) + " has an empty coordinate field; QUITTING!"},
               {nu_ctl, nu_out});
      case station_line_status::third_number_unplaced:
        rt::refuse({" Station line " + std::to_string(ista) +
                    ": the elevation is not a plain number, so the station text cannot be placed; QUITTING!"},
               {nu_ctl, nu_out});
      case station_line_status::not_finite:
        rt::refuse({" Station line " + std::to_string(ista) + " (" + rt::line_origin(nu_ctl) +
                    "): a value is not a finite number; QUITTING!"},
               {nu_ctl, nu_out});
    }

    float r_ref2sta_horiz = 0.0f, r_ref2sta_slant = 0.0f;
    ref2sta_distances(cartesian_coords, N_sta, E_sta, N_ref[0], E_ref[0], h_ref[0], r_ref2sta_horiz,
                      r_ref2sta_slant);

    int icase_jb = 0;
    float d_jb = 0.0f, az_jb = 0.0f, rx_nga = 0.0f, ry0_nga = 0.0f, d_cd2f = 0.0f, az_cd2f = 0.0f, d_c = 0.0f,
          az_c = 0.0f;
    geo::rupgeommf(cartesian_coords, N_sta, E_sta, elev_sta, N_ref, E_ref, elev_ref, h_ref, strike_f, dip_f, w1, w2, s1,
              s2, n_f, h_min_c, icase_jb, d_jb, az_jb, rx_nga, ry0_nga, d_cd2f, az_cd2f, d_c, az_c, d_jb_segs,
              d_cd2f_segs, d_c_segs, az_jb_segs, icase_jb_segs, rx_nga_segs, ry0_nga_segs);

    station_record(ista, rt::head(cstring, nc_cstring), N_sta, E_sta, elev_sta, r_ref2sta_horiz, r_ref2sta_slant,
                   d_cd2f, d_c, d_jb, rx_nga, ry0_nga, n_f, d_cd2f_segs, d_c_segs, d_jb_segs, rx_nga_segs,
                   ry0_nga_segs, az_jb_segs, icase_jb_segs, record);
    rt::write_line(nu_out, record.view());
  }

  rt::close_unit(nu_ctl);
  rt::close_unit(nu_out);
  rt::stop(0);
}
