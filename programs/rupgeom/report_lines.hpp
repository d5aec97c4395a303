// The fixed-layout lines of the rupgeom distance report.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "runtime/fixed_fields.hpp"

// The 88-character labels above the segment echo lines.
extern const std::string_view segment_header_line;

// One segment as read from the control file (88 characters): reference point
// N_ref, E_ref (degrees, or km in cartesian mode), elev_ref (m), h_ref (km),
// strike_f, dip_f (degrees), s1, s2, w1, w2 (km).
[[nodiscard]] std::string segment_echo_line(float N_ref, float E_ref, float elev_ref, float h_ref, float strike_f,
                                            float dip_f, float s1, float s2, float w1, float w2);

// The twenty lines that explain the results, each written at its own length.
extern const std::array<std::string_view, 20> results_comment_block;

// The labels above the station records for n_f segments (1 to geo::max_segments):
// 172 + 69 n_f characters, each label ending where its column ends.
[[nodiscard]] std::string column_header_line(int n_f);

// Columns of a station record (and of the column header line) before the
// first segment, and of each segment's block: 172 + 69 n_f in all.
inline constexpr int station_columns = 172;
inline constexpr int segment_block_columns = 69;
[[nodiscard]] constexpr int report_line_columns(int n_f) { return station_columns + segment_block_columns * n_f; }

// One station record, written into `line` (cleared first, so that one record
// reused for every station allocates once): report_line_columns(n_f) characters.
// ista (in): station number, 4 columns.
// sta_info (in): the station text, right-aligned in 60 columns.
// N_sta, E_sta (in): station coordinates; elev_sta (in): elevation, m.
// r_ref2sta_horiz, r_ref2sta_slant (in): distances from segment 1's reference point, km.
// d_cd2f, d_c, d_jb, rx_nga, ry0_nga (in): whole-fault r_rup, r_cmpbl, r_jb, rx_nga, ry0_nga, km.
// n_f (in): number of segments, 1 to geo::max_segments; the per-segment arrays
//   (in) hold entries 1 to n_f.
// line (out): the record.
void station_record(int ista, std::string_view sta_info, float N_sta, float E_sta, float elev_sta,
                    float r_ref2sta_horiz, float r_ref2sta_slant, float d_cd2f, float d_c, float d_jb, float rx_nga,
                    float ry0_nga, int n_f, std::span<const float> d_cd2f_segs, std::span<const float> d_c_segs,
                    std::span<const float> d_jb_segs, std::span<const float> rx_nga_segs,
                    std::span<const float> ry0_nga_segs, std::span<const float> az_jb_segs,
                    std::span<const int> icase_jb_segs, rt::record& line);
