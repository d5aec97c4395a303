#include "twopoint_lines.hpp"

#include "runtime/fixed_fields.hpp"
#include "runtime/list_output.hpp"

std::string setting_line(float sign_west_longitude) {
  return rt::record().blanks(1).text(" sign_west_longitude = ").blanks(1).fixed(sign_west_longitude, 5, 1).str();
}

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

std::string_view point_line(rt::list_line& line, double alat, double along) {
  return line.clear().num(alat).num(along).view();
}
std::string_view point_line(rt::list_line& line, float alat, float along) {
  return line.clear().num(alat).num(along).view();
}
