// rupgeomf: the distance measures of one station against one segment.
//
// Expected values follow the single-precision rule (one rounding per
// assignment, the frame products and the partial sums of rx, ry, rz rounded,
// the differences rounded before the arc tangent, pi and dtor single), worked
// out independently with correctly rounded elementary functions; they are
// compared exactly.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "float_checks.hpp"
#include "geo/rupgeomf.hpp"
#include "runtime/units.hpp"

namespace {

using geo_test::nan_f;

const std::string trace_head = " In rupgeomf, icase_jb, rx_jb, s2_jb, s1_jb, ry0_nga, rx_nga = ";

struct segment {
  float h_ref, h_min_c, strike_f, dip_f, w1, w2, s1, s2;
};

struct measures {
  int icase_jb;
  float d_jb, az_jb, rx_nga, ry0_nga, d_cd2f, d_c;
  int icase_cd2f, icase_c;
};

struct outputs {
  measures m;
  float az_cd2f, az_c, d_sta_n, d_sta_e;
  std::string console;
};

// Runs rupgeomf with every output preset to a value no rule gives and with
// the console captured.
outputs run_rupgeomf(bool cartesian, float N_sta, float E_sta, float N_ref, float E_ref, const segment& g,
                     int icase_jb_on_entry = -5) {
  outputs o{{icase_jb_on_entry, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -3, -3}, -1.0f, -1.0f, -1.0f, -1.0f, {}};
  rt::flush_console();
  ::testing::internal::CaptureStdout();
  geo::rupgeomf(cartesian, N_sta, E_sta, N_ref, E_ref, g.h_ref, g.strike_f, g.dip_f, g.w1, g.w2, g.s1, g.s2, g.h_min_c,
           o.m.d_jb, o.m.az_jb, o.m.rx_nga, o.m.ry0_nga, o.m.d_cd2f, o.az_cd2f, o.m.d_c, o.az_c, o.d_sta_n, o.d_sta_e,
           o.m.icase_cd2f, o.m.icase_c, o.m.icase_jb);
  rt::flush_console();
  o.console = ::testing::internal::GetCapturedStdout();
  return o;
}

void expect_measures(const outputs& o, const measures& e) {
  EXPECT_EQ(o.m.icase_jb, e.icase_jb);
  EXPECT_SAME_FLOAT(o.m.d_jb, e.d_jb);
  EXPECT_SAME_FLOAT(o.m.az_jb, e.az_jb);
  EXPECT_SAME_FLOAT(o.m.rx_nga, e.rx_nga);
  EXPECT_SAME_FLOAT(o.m.ry0_nga, e.ry0_nga);
  EXPECT_SAME_FLOAT(o.m.d_cd2f, e.d_cd2f);
  EXPECT_SAME_FLOAT(o.m.d_c, e.d_c);
  EXPECT_EQ(o.m.icase_cd2f, e.icase_cd2f);
  EXPECT_EQ(o.m.icase_c, e.icase_c);
  // The azimuths of r_rup and r_cmpbl are never computed.
  EXPECT_EQ(o.az_cd2f, 999.9f);
  EXPECT_EQ(o.az_c, 999.9f);
}

// The number of lines of a console capture.
int line_count(const std::string& text) {
  int n = 0;
  for (char ch : text) n += ch == '\n' ? 1 : 0;
  return n;
}

struct cartesian_case {
  const char* name;
  float N_sta, E_sta;
  segment g;
  measures expected;
};

// Cartesian mode, reference point at the origin; stations as (N_sta, E_sta).
const cartesian_case cartesian_cases[] = {
    // The test segment: strike 0, dip 45, s 0..10, w 0..10, reference point at
    // the origin.
    {"beyond s2 on the hanging wall", 12.5f, 3.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {2, 2.5f, 50.1944275f, 3.0f, 2.5f, 3.27871919f, 3.27871919f, 2, 2}},
    {"above the rupture", 5.0f, 3.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {5, 0.0f, 90.0f, 3.0f, 0.0f, 2.12132025f, 2.12132025f, 5, 5}},
    {"before s1 on the foot wall", -4.0f, -3.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {7, 5.0f, -143.130096f, -3.0f, 0.0f, 5.0f, 5.0f, 7, 7}},
    {"on the top-edge trace beyond s2", 14.0f, 0.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {1, 4.0f, 0.0f, 0.0f, 0.0f, 4.0f, 4.0f, 1, 1}},
    {"on the top-edge trace beyond s1", -4.0f, 0.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {7, 4.0f, 180.0f, 0.0f, 0.0f, 4.0f, 4.0f, 7, 7}},
    {"above the top edge, h_min_c 3", 5.0f, 0.0f, {0.0f, 3.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {4, 0.0f, -90.0f, 0.0f, 0.0f, 0.0f, 4.24264097f, 4, 4}},
    {"above the (s1, w1) corner", 0.0f, 0.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {7, 0.0f, -90.0f, 0.0f, 0.0f, 0.0f, 0.0f, 7, 7}},
    {"before s1 on the hanging wall", -4.0f, 3.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {8, 4.0f, 143.130096f, 3.0f, 4.0f, 4.52769279f, 4.52769279f, 8, 8}},
    {"before s1 beyond the bottom edge", -4.0f, 9.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {9, 4.4408083f, 113.962486f, 9.0f, 4.0f, 7.51664782f, 7.51664782f, 8, 8}},
    {"beyond s2 and the bottom edge", 12.5f, 9.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {3, 3.15765405f, 74.4758911f, 9.0f, 2.5f, 6.8373971f, 6.8373971f, 2, 2}},
    {"beyond the bottom edge", 5.0f, 9.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {6, 1.92893219f, 90.0f, 9.0f, 0.0f, 6.36396074f, 6.36396074f, 5, 5}},
    {"beyond s2 on the foot wall", 14.0f, -2.0f, {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {1, 4.47213602f, -26.565052f, -2.0f, 0.0f, 4.47213554f, 4.47213554f, 1, 1}},
    // The reference point 2 km below the station. With h_min_c 20 the top edge
    // moves to w1_c = 18 / sin 45, beyond w2: r_cmpbl is the distance to the
    // line of the plane 20 km down (reversed bounds in the plane).
    {"h_min_c below the bottom edge", 5.0f, 3.0f, {2.0f, 20.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {5, 0.0f, 90.0f, 3.0f, 0.0f, 3.53553391f, 25.0f, 5, 4}},
    {"h_min_c above the top edge", 5.0f, 3.0f, {2.0f, 1.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {5, 0.0f, 90.0f, 3.0f, 0.0f, 3.53553391f, 3.53553391f, 5, 5}},
    // Vertical: cos 90 is a tiny negative number, so w2_jb lies just below
    // w1_jb = 0 and a hanging-wall station gets region 6 with r_jb a hair
    // above 3; regions 2, 5 and 8 do not occur.
    {"vertical, hanging-wall side", 0.0f, 3.0f, {0.0f, 0.0f, 0.0f, 90.0f, 0.0f, 10.0f, -5.0f, 5.0f},
     {6, 3.00000048f, 90.0f, 3.0f, 0.0f, 3.0f, 3.0f, 4, 4}},
    {"vertical, foot-wall side", 0.0f, -3.0f, {0.0f, 0.0f, 0.0f, 90.0f, 0.0f, 10.0f, -5.0f, 5.0f},
     {4, 3.0f, -90.0f, -3.0f, 0.0f, 3.0f, 3.0f, 5, 5}},
    {"vertical, beyond s2", 7.0f, 4.0f, {0.0f, 0.0f, 0.0f, 90.0f, 0.0f, 10.0f, -5.0f, 5.0f},
     {3, 4.4721365f, 63.434948f, 4.0f, 2.0f, 4.47213602f, 4.47213602f, 1, 1}},
    // Horizontal: iz(3) = 0, so w1_c = w1 whatever h_min_c is, and ry = h_ref.
    {"horizontal, above", 5.0f, 3.0f, {5.0f, 8.0f, 0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {5, 0.0f, 90.0f, 3.0f, 0.0f, 5.0f, 5.0f, 5, 5}},
    {"horizontal, beyond s2", 13.0f, 4.0f, {5.0f, 8.0f, 0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {2, 3.0f, 53.1301041f, 4.0f, 3.0f, 5.83095169f, 5.83095169f, 2, 2}},
    // Oblique strikes and dips exercise every term of the frame.
    {"strike 30 dip 60 above", 3.0f, 8.0f, {1.5f, 3.0f, 30.0f, 60.0f, 0.5f, 15.0f, 0.0f, 10.0f},
     {5, 0.0f, 90.0f, 5.17820311f, 0.0f, 5.45096207f, 5.46017122f, 5, 4}},
    {"strike 30 dip 60 before s1", -6.0f, -2.0f, {1.5f, 3.0f, 30.0f, 60.0f, 0.5f, 15.0f, 0.0f, 10.0f},
     {8, 6.19615221f, 170.67038f, 1.01794922f, 6.19615221f, 6.57001209f, 6.89592934f, 7, 7}},
    {"strike 250 dip 30", -4.0f, -9.0f, {0.800000012f, 2.5f, 250.0f, 30.0f, 1.0f, 12.0f, -3.0f, 20.0f},
     {4, 1.5466156f, -90.0f, -1.5466156f, 0.0f, 2.02040076f, 4.40354156f, 4, 4}},
    {"reference point above the station", 4.0f, 1.0f, {-1.5f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f},
     {5, 0.0f, 90.0f, 1.0f, 0.0f, 0.353553385f, 0.50000006f, 5, 4}},
    // A station written with an east offset of -0 on the extension of the top
    // edge beyond s1: rz_jb - w1_jb is -0, which counts as +0 for the arc
    // tangent, so az_jb is 180 and not -180.
    {"negative zero offset on the top-edge trace beyond s1", 2.0f, -0.0f,
     {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 5.0f, 10.0f}, {7, 3.0f, 180.0f, 0.0f, 0.0f, 3.0f, 3.0f, 7, 7}},
};

TEST(rupgeomf, cartesian_stations) {
  for (const cartesian_case& c : cartesian_cases) {
    SCOPED_TRACE(c.name);
    const outputs o = run_rupgeomf(true, c.N_sta, c.E_sta, 0.0f, 0.0f, c.g);
    expect_measures(o, c.expected);
    EXPECT_SAME_FLOAT(o.d_sta_n, c.N_sta);
    EXPECT_SAME_FLOAT(o.d_sta_e, c.E_sta);
    // Two trace lines on every call, and nothing else.
    EXPECT_EQ(line_count(o.console), 2);
    EXPECT_EQ(o.console.substr(0, trace_head.size() + 1), trace_head + "\n");
  }
}

// Geographic mode: the offsets come from the latitude tables.
TEST(rupgeomf, geographic_stations) {
  const struct {
    const char* name;
    float N_sta, E_sta, N_ref, E_ref;
    segment g;
    measures expected;
    float d_sta_n, d_sta_e;
  } rows[] = {
      {"southern California", 34.1f, -117.9f, 34.0f, -118.0f, {1.5f, 3.0f, 30.0f, 60.0f, 0.5f, 15.0f, 0.0f, 10.0f},
       {2, 4.2251606f, 27.5584965f, 2.20496488f, 4.2251606f, 5.14299393f, 5.42002869f, 1, 1},
       11.0918684f, 9.23864269f},
      // The station lies 0.1 degree east of the reference point across the
      // 180th meridian, not 359.9 degrees west of it.
      {"across the 180th meridian", 0.05f, -179.95f, 0.0f, 179.95f, {2.0f, 3.0f, 0.0f, 60.0f, 0.0f, 10.0f, -5.0f, 5.0f},
       {3, 6.1555934f, 87.282486f, 11.1328697f, 0.528424263f, 10.6544609f, 10.6544609f, 2, 2},
       5.52842426f, 11.1328697f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const outputs o = run_rupgeomf(false, r.N_sta, r.E_sta, r.N_ref, r.E_ref, r.g);
    expect_measures(o, r.expected);
    EXPECT_SAME_FLOAT(o.d_sta_n, r.d_sta_n);
    EXPECT_SAME_FLOAT(o.d_sta_e, r.d_sta_e);
  }
}

const segment test_segment = {0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f};

// The two trace lines exactly: the fixed text, then icase_jb, rx_jb, s2_jb,
// s1_jb, ry0_nga and rx_nga in free form.
TEST(rupgeomf, trace_lines) {
  const struct {
    const char* name;
    float N_sta, E_sta;
    const char* values;
  } rows[] = {
      {"beyond s2 on the hanging wall", 12.5f, 3.0f, " 2 12.5000000 10.0000000 0.00000000E+00 2.50000000 3.00000000"},
      {"before s1 on the foot wall", -4.0f, -3.0f,
       " 7 -4.00000000 10.0000000 0.00000000E+00 0.00000000E+00 -3.00000000"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const outputs o = run_rupgeomf(true, r.N_sta, r.E_sta, 0.0f, 0.0f, test_segment);
    EXPECT_EQ(o.console, trace_head + "\n" + r.values + "\n");
  }
}

// A station that find_h cannot place keeps the region code it came with; the
// measures that rest on an unplaced distance are NaN, not an older value.
TEST(rupgeomf, unplaced_station_keeps_its_code) {
  const struct {
    const char* name;
    float N_sta, E_sta;
    int icase_jb_on_entry;
    float az_jb, ry0_nga;
  } rows[] = {
      {"code 2 on entry", nan_f, 3.0f, 2, nan_f, nan_f},
      {"code 5 on entry", 5.0f, nan_f, 5, 90.0f, 0.0f},
      {"code 4 on entry", nan_f, nan_f, 4, -90.0f, 0.0f},
      {"code 8 on entry", nan_f, 3.0f, 8, nan_f, nan_f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const outputs o = run_rupgeomf(true, r.N_sta, r.E_sta, 0.0f, 0.0f, test_segment, r.icase_jb_on_entry);
    EXPECT_EQ(o.m.icase_jb, r.icase_jb_on_entry);
    EXPECT_SAME_FLOAT(o.m.d_jb, nan_f);
    EXPECT_SAME_FLOAT(o.m.d_cd2f, nan_f);
    EXPECT_SAME_FLOAT(o.m.d_c, nan_f);
    EXPECT_SAME_FLOAT(o.m.rx_nga, nan_f);
    EXPECT_SAME_FLOAT(o.m.az_jb, r.az_jb);
    EXPECT_SAME_FLOAT(o.m.ry0_nga, r.ry0_nga);
    // The in-plane codes are left as the caller had them.
    EXPECT_EQ(o.m.icase_cd2f, -3);
    EXPECT_EQ(o.m.icase_c, -3);
    const std::string error = " ERROR: Region not found in find_h\n";
    EXPECT_EQ(o.console.substr(0, 3 * error.size()), error + error + error);
    EXPECT_EQ(line_count(o.console), 5);
  }
}

// A station that find_h cannot place, with the console sent to the error
// stream so that the death test sees it.
void unplaced_station_on_stderr(int icase_jb_on_entry) {
  dup2(STDERR_FILENO, STDOUT_FILENO);
  float d_jb, az_jb, rx_nga, ry0_nga, d_cd2f, az_cd2f, d_c, az_c, d_sta_n, d_sta_e;
  int icase_cd2f = 0;
  int icase_c = 0;
  int icase_jb = icase_jb_on_entry;
  const segment& g = test_segment;
  geo::rupgeomf(true, nan_f, 3.0f, 0.0f, 0.0f, g.h_ref, g.strike_f, g.dip_f, g.w1, g.w2, g.s1, g.s2, g.h_min_c, d_jb,
           az_jb, rx_nga, ry0_nga, d_cd2f, az_cd2f, d_c, az_c, d_sta_n, d_sta_e, icase_cd2f, icase_c, icase_jb);
}

// With no region code at all the run ends as a refusal: the message as a
// free-form line (two leading blanks), no trace lines, exit status 1.
TEST(rupgeomf_death, unplaced_station_without_a_code_stops) {
  for (int icase_jb_on_entry : {0, 10, -1}) {
    SCOPED_TRACE(icase_jb_on_entry);
    EXPECT_EXIT(unplaced_station_on_stderr(icase_jb_on_entry), ::testing::ExitedWithCode(1),
                "^( ERROR: Region not found in find_h\n){3}"
                "  Computing az_jb in rupgeomf, icase_jb /= 1-9; QUIT!\n$");
  }
}

}  // namespace
