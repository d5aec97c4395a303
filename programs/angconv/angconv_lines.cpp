#include "angconv_lines.hpp"

#include <cmath>
#include <cstddef>

#include "runtime/fixed_fields.hpp"
#include "runtime/text_buffer.hpp"

namespace {

// The integer part of v (truncated toward zero) in an integer field of width w;
// a value beyond any integer the field could show, or NaN, fills it with asterisks.
void integer_part(rt::record& line, float v, int w) {
  const double t = std::trunc(double(v));
  if (!(std::fabs(t) < 1e15)) {
    line.text(std::string(static_cast<std::size_t>(w), '*'));
  } else {
    line.integer(static_cast<long long>(t), w);
  }
}

}  // namespace

std::string console_degrees_line(float degrees) {
  return rt::record().text(" Degrees = ").blanks(1).fixed(degrees, 10, 5).str();
}

std::string entry_line(float d, float am, float s, float degrees) {
  rt::record line;
  line.blanks(1);
  integer_part(line, d, 4);
  line.text("d").blanks(1);
  integer_part(line, am, 2);
  line.text("m").blanks(1).fixed(s, 5, 2).text("s = ").blanks(1).fixed(degrees, 10, 5).text(" degrees");
  return line.str();
}

std::string_view station_degrees_line(rt::record& line, std::string_view stacode, int nc_stacode, float alat,
                                      float along) {
  // A code longer than four characters keeps its first four, right-aligned.
  const std::size_t nc_code = nc_stacode < 4 ? static_cast<std::size_t>(nc_stacode < 0 ? 0 : nc_stacode) : 4;
  return line.clear()
      .blanks(static_cast<int>(4 - nc_code))
      .text(stacode.substr(0, nc_code))
      .blanks(1)
      .fixed(alat, 9, 5)
      .blanks(1)
      .fixed(along, 10, 5)
      .view();
}
