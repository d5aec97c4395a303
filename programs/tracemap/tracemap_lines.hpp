// The lines of the tracemap outline: the texts that describe a fault group and
// the vertex lines that carry them.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The four descriptive texts that follow the title, one for each of vertex
// lines 2 to 5. A value too wide for its field fills it with asterisks.
// "ref_lat= " and the reference latitude in 7 columns with 3 decimals, then
// " ref_long= " and the longitude in 8 columns with 3 decimals.
[[nodiscard]] std::string reference_point_text(float alat_ref, float along_ref);
// "ref_depth= " and the depth, km, in 6 columns with 3 decimals.
[[nodiscard]] std::string reference_depth_text(float depth);
// "strike= " and the strike in 6 columns, " dip= " and the dip in 5 columns,
// both with 1 decimal.
[[nodiscard]] std::string orientation_text(float strike, float dip);
// "s1, s2= ", s(1) and s(2), "; w1, w2= ", w(1) and w(2): each behind one
// blank, in 5 columns with 1 decimal.
[[nodiscard]] std::string extent_text(const std::array<float, 2>& s, const std::array<float, 2>& w);

// One line of the ring: the row number i (1 to 9) in column 7, the vertex
// latitude in 8 columns and longitude in 9 columns with 4 decimals, then the
// descriptive text in double quotes; one blank between the fields.
[[nodiscard]] std::string vertex_line(int i, float vlat, float vlong, std::string_view fault_info);
