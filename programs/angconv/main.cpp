// angconv: converts angles given as degrees, minutes and seconds into decimal
// degrees, typed one at a time on the console or for a whole station list.
#include <string>

#include "angconv_lines.hpp"
#include "dms.hpp"
#include "runtime/failure.hpp"
#include "runtime/file_identity.hpp"
#include "runtime/list_input.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "text/get_lun.hpp"
#include "text/rc_subs.hpp"
#include "text/stop_line.hpp"
#include "text/trim_c.hpp"
#include "text/upstr.hpp"

namespace {

// Whether the extension of the trimmed name f_out(1:nc_f_out) begins with IN:
// only the first "." counts, and only the first two of the three characters
// after it (upper-cased, left-justified).
bool extension_is_in(const std::string& f_out, int nc_f_out) {
  const std::string_view name = rt::head(f_out, nc_f_out);
  const std::size_t dot = name.find('.');
  std::string ext = rt::blanks(3);
  if (dot != std::string_view::npos) rt::assign_text(ext, name.substr(dot + 1));
  text::upstr(ext);
  int nc_ext = 0;
  text::trim_c(ext, nc_ext);
  return ext.compare(0, 2, "IN") == 0;
}

// Asks for the output-file name until one is acceptable and opens it; the
// name is kept in `f_out_name`. A name of the file the console input is read
// from (`angconv <answers.txt`) is refused.
void open_f_out(int& nu_out, std::string& f_out_name) {
  rt::write_line(rt::console_out, " Enter f_out: ");
  std::string f_out = rt::blanks(40);
  int nc_f_out = 0;
  while (true) {
    f_out = rt::blanks(40);
    rt::read_text_required(rt::console_in, f_out);
    text::trim_c(f_out, nc_f_out);
    if (nc_f_out == 0) {
      rt::write_line(rt::console_out, " f_out is blank; enter another filename:");
    } else if (extension_is_in(f_out, nc_f_out)) {
      rt::write_line(rt::console_out, " extension of f_out = IN; enter another filename:");
    } else {
      break;
    }
  }
  f_out_name = rt::head(f_out, nc_f_out);
  // Checked before the file is opened, so the answers stay as they were.
  if (rt::same_file_as_descriptor(f_out_name, 0)) {
    rt::refuse({" The results file " + f_out_name + " is the console input; QUITTING!"}, {});
  }
  text::get_lun(nu_out);
  rt::open_output(nu_out, f_out_name);
}

[[noreturn]] void console_mode(int nu_out) {
  // A value left out of the very first entry counts as 0.
  float d = 0.0f, am = 0.0f, s = 0.0f;
  while (true) {
    rt::write_prompt(" Enter degrees, minutes, sec (0 0 0 to exit): ");
    rt::read_list(rt::console_in, {&d, &am, &s});
    const float degrees = dms_to_degrees(d, am, s);
    if (degrees == 0.0f) {
      rt::close_unit(nu_out);
      rt::stop(0);
    }
    rt::write_line(rt::console_out, console_degrees_line(degrees));
    rt::write_line(nu_out, entry_line(d, am, s, degrees));
  }
}

[[noreturn]] void file_mode(int nu_out, const std::string& f_out_name) {
  std::string f_in = rt::blanks(40);
  rt::write_line(rt::console_out, " Enter f_in: ");
  rt::read_text_required(rt::console_in, f_in);
  // The name keeps its leading blanks; only trailing blanks are dropped.
  const std::string name = f_in.substr(0, f_in.find_last_not_of(' ') + 1);
  // The output file, opened but not yet cut, must not be the station list.
  if (rt::same_file(f_out_name, name)) {
    rt::abandon_unit(nu_out);
    rt::refuse({" The results file " + f_out_name + " is the station list; QUITTING!"}, {});
  }

  rt::write_line(nu_out, " sta       lat       long");
  if (!rt::file_exists(name)) {
    // The station list is only read: a mistyped name must not create a file.
    rt::refuse({" ******* FILE DOES NOT EXIST ******* "}, {nu_out});
  }
  int nu_in = 0;
  text::get_lun(nu_in);
  rt::open_input(nu_in, name);

  std::string buffer = rt::blanks(80);
  rt::read_text_required(nu_in, buffer);  // the first line is skipped, whatever it holds

  // A field that no station line has supplied yet counts as 0.
  float alatd = 0.0f, alatm = 0.0f, alats = 0.0f, alongd = 0.0f, alongm = 0.0f, alongs = 0.0f;
  std::string stacode = rt::blanks(4);
  int nc_stacode = 0, ibgn = 0, iend = 0, ISTAT = 0, nc_buf = 0;
  rt::record line;  // the results line, kept from station to station
  while (true) {
    buffer.assign(80, ' ');
    rt::read_text_required(nu_in, buffer);
    text::trim_c(buffer, nc_buf);
    if (text::is_stop_line(buffer)) {
      rt::close_unit(nu_in);
      rt::close_unit(nu_out);
      rt::stop(0);
    }
    text::rcc(1, buffer, nc_buf, stacode, nc_stacode, ibgn, iend);
    float* fields[] = {&alatd, &alatm, &alats, &alongd, &alongm, &alongs};
    for (int k = 0; k < 6; ++k) text::rcf(k + 2, buffer, nc_buf, *fields[k], ibgn, iend, ISTAT);

    const float alat = dms_to_degrees(alatd, alatm, alats);
    const float along = dms_to_degrees(alongd, alongm, alongs);
    rt::write_line(nu_out, station_degrees_line(line, stacode, nc_stacode, alat, along));
  }
}

}  // namespace

int main() {
  rt::trace_scope scope("angconv");
  rt::start_console();
  int nu_out = 0;
  std::string f_out_name;
  open_f_out(nu_out, f_out_name);

  rt::write_line(rt::console_out, " Get input from screen (Y/N)? ");
  std::string from_screen = rt::blanks(10);
  rt::read_text_required(rt::console_in, from_screen);
  text::upstr(from_screen);
  int nc_from_screen = 0;
  text::trim_c(from_screen, nc_from_screen);
  if (from_screen[0] == 'Y') console_mode(nu_out);
  file_mode(nu_out, f_out_name);
}
