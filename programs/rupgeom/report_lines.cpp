// The fixed-layout lines of the rupgeom distance report. Every label ends in
// the last column of the values it heads, so the two must change together.
#include "report_lines.hpp"

#include <cstddef>

#include "runtime/fixed_fields.hpp"

// Column ends here are 10, 21, 30, 40, then every 8 up to 88, and they match the running sums of
// blanks plus width in segment_echo_line. Widening a field there shifts each later label out of
// line unless this literal grows by the same amount.
const std::string_view segment_header_line =
    "     ref_N      ref_E ref_elev ref_depth  strike     dip      s1      s2      w1      w2";

// All ten parameters are floats, so two swapped arguments compile and simply print under the wrong
// label; keep the order equal to that of segment_header_line.
std::string segment_echo_line(float N_ref, float E_ref, float elev_ref, float h_ref, float strike_f, float dip_f,
                              float s1, float s2, float w1, float w2) {
  rt::record line;
  // Nine columns with 5 decimals leave three for the sign and whole part: -70.00000 just fits, as
  // does a kilometre value up to 999.99999. The easting gets one column more, which -179.75000
  // fills exactly.
  line.blanks(1).fixed(N_ref, 9, 5);
  line.blanks(1).fixed(E_ref, 10, 5);
  line.blanks(2).fixed(elev_ref, 7, 1);
  line.blanks(3).fixed(h_ref, 7, 2);
  line.blanks(1).fixed(strike_f, 7, 2);
  line.blanks(1).fixed(dip_f, 7, 2);
  line.blanks(1).fixed(s1, 7, 2);
  line.blanks(1).fixed(s2, 7, 2);
  line.blanks(1).fixed(w1, 7, 2);
  line.blanks(1).fixed(w2, 7, 2);
  return line.str();
}

// Line 5 is one line with a second "!" inside it, and line 13 quotes "alpha":
// both are part of the report as engineers know it.
const std::array<std::string_view, 20> results_comment_block = {
    "!",
    "!Results",
    "!",
    "!  The results for one station per line.",
    "!  Following the station information are distances!  for all of the fault segments, computed as the minimum",
    "!  over all fault segments of the same distance measure for each segment.",
    "!  This is followed by results for each fault segment,",
    "!  including the icase defined in Figure 4 of Kaklamanos",
    "!  et al.,2011, Earthq.Spectra 27, p. 1219-1235.",
    "!  icase can be used to determine if a station is on the hanging or footwall side of the fault:",
    "!    foot wall: icase = 1, 4, or 7",
    "!    hanging wall: icase = 2, 3, 5, 6, 8, or 9",
    "!  az_jb (defined in Kaklamanos et al., with \"alpha\" as the variable name), is an easier way to determine "
    "this:",
    "!    foot wall: az_jb < 0",
    "!    hanging wall: az_jb > 0",
    "!  rx_nga is another way to determine this (and useful on some recent GMPEs):",
    "!    foot wall: rx_nga < 0",
    "!    hanging wall: rx_nga > 0",
    "!  az_jb is defined as alpha in Kaklamanos et al.",
    "!  ry0_nga is used to taper the Abrahamson et al. hanging wall effect; see p. 1040 of Abrahamson et al., "
    "EqSpectra 30, 1025-1055.",
};

std::string column_header_line(int n_f) {
  // These fixed labels come to 173 characters, one more than the 172 that station_record writes
  // before its segment loop. The blank dropped from the first block makes up for the extra one.
  std::string line =
      " sta_num" + std::string(53, ' ') + "sta_info" + std::string(5, ' ') + "sta_N" + std::string(6, ' ') +
      "sta_E sta_elev r_ref2sta_horiz r_ref2sta_slant   r_rup r_cmpbl    r_jb  rx_nga ry0_nga  ";
  // One 69-character label block per segment; the first loses its leading
  // blank, so its "fault_1:" stands right after the two blanks above.
  for (int i = 1; i <= n_f; ++i) {
    // Positions 6 and 7 are placeholders for the segment number, so the label keeps its width:
    // segment 1 gives "fault_1:" and segment 10 gives "fault10:".
    std::string block = " fault__:";
    if (i <= 9) {
      block[7] = static_cast<char>('0' + i);
    } else {
      // Tens and units are split by integer division and remainder, which yields proper digits
      // only up to 99.
      block[6] = static_cast<char>('0' + i / 10);
      block[7] = static_cast<char>('0' + i % 10);
    }
    block += "r_rup r_cmpbl    r_jb rx_nga_segs ry0_nga_segs   az_jb icase";
    line += i == 1 ? block.substr(1) : block;
  }
  return line;
}

void station_record(int ista, std::string_view sta_info, float N_sta, float E_sta, float elev_sta,
                    float r_ref2sta_horiz, float r_ref2sta_slant, float d_cd2f, float d_c, float d_jb, float rx_nga,
                    float ry0_nga, int n_f, std::span<const float> d_cd2f_segs, std::span<const float> d_c_segs,
                    std::span<const float> d_jb_segs, std::span<const float> rx_nga_segs,
                    std::span<const float> ry0_nga_segs, std::span<const float> az_jb_segs,
                    std::span<const int> icase_jb_segs, rt::record& line) {
  line.clear();
  line.blanks(4).integer(ista, 4);
  line.blanks(1).text(sta_info, 60);
  line.blanks(1).fixed(N_sta, 9, 5);
  line.blanks(1).fixed(E_sta, 10, 5);
  line.blanks(2).fixed(elev_sta, 7, 1);
  line.blanks(9).fixed(r_ref2sta_horiz, 7, 2);
  line.blanks(9).fixed(r_ref2sta_slant, 7, 2);
  line.blanks(1).fixed(d_cd2f, 7, 2);
  line.blanks(1).fixed(d_c, 7, 2);
  line.blanks(1).fixed(d_jb, 7, 2);
  line.blanks(1).fixed(rx_nga, 7, 2);
  line.blanks(1).fixed(ry0_nga, 7, 2);
  line.blanks(1);
  // The segment blocks, each filled in place at its columns (counted from 0
  // here): r_rup 7, r_cmpbl 15, r_jb 23, rx_nga 35, ry0_nga 48, az_jb 56, each
  // 7 wide with 2 decimals, and the region code in column 68.
  for (std::size_t k = 0; k < static_cast<std::size_t>(n_f); ++k) {
    char* block = line.columns(static_cast<std::size_t>(segment_block_columns));
    rt::put_fixed_field(block + 7, d_cd2f_segs[k], 7, 2);
    rt::put_fixed_field(block + 15, d_c_segs[k], 7, 2);
    rt::put_fixed_field(block + 23, d_jb_segs[k], 7, 2);
    rt::put_fixed_field(block + 35, rx_nga_segs[k], 7, 2);
    rt::put_fixed_field(block + 48, ry0_nga_segs[k], 7, 2);
    rt::put_fixed_field(block + 56, az_jb_segs[k], 7, 2);
    rt::put_integer_field(block + 68, icase_jb_segs[k], 1);
  }
}
