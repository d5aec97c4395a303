#include "tracemap_lines.hpp"

#include "runtime/fixed_fields.hpp"

std::string reference_point_text(float alat_ref, float along_ref) {
  return rt::record()
      .text("ref_lat=")
      .blanks(1)
      .fixed(alat_ref, 7, 3)
      .blanks(1)
      .text("ref_long=")
      .blanks(1)
      .fixed(along_ref, 8, 3)
      .str();
}

std::string reference_depth_text(float depth) {
  return rt::record().text("ref_depth=").blanks(1).fixed(depth, 6, 3).str();
}

std::string orientation_text(float strike, float dip) {
  return rt::record().text("strike=").blanks(1).fixed(strike, 6, 1).blanks(1).text("dip=").blanks(1).fixed(dip, 5, 1).str();
}

std::string extent_text(const std::array<float, 2>& s, const std::array<float, 2>& w) {
  return rt::record()
      .text("s1, s2=")
      .blanks(1)
      .fixed(s[0], 5, 1)
      .blanks(1)
      .fixed(s[1], 5, 1)
      .text("; w1, w2=")
      .blanks(1)
      .fixed(w[0], 5, 1)
      .blanks(1)
      .fixed(w[1], 5, 1)
      .str();
}

std::string vertex_line(int i, float vlat, float vlong, std::string_view fault_info) {
  return rt::record()
      .blanks(6)
      .integer(i, 1)
      .blanks(1)
      .fixed(vlat, 8, 4)
      .blanks(1)
      .fixed(vlong, 9, 4)
      .blanks(1)
      .text("\"")
      .text(fault_info)
      .text("\"")
      .str();
}
