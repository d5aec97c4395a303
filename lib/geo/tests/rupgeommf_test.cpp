// rupgeommf: the distance measures of one station against a whole fault.
//
// Expected per-segment values follow the single-precision rule, worked out
// independently (see rupgeomf_test.cpp); they are compared exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "float_checks.hpp"
#include "geo/max_segments.hpp"
#include "geo/rupgeommf.hpp"
#include "runtime/units.hpp"

namespace {

using geo_test::nan_f;

constexpr auto max_segments = static_cast<std::size_t>(geo::max_segments);

struct segment {
  float N_ref, E_ref, elev_ref, h_ref, strike_f, dip_f, w1, w2, s1, s2;
};

// The test segment of rupgeomf_test.cpp: reference point at the origin,
// strike 0, dip 45, s 0..10, w 0..10.
constexpr segment test_segment = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f};
// Its neighbour along strike, 5 km east, s 10..20.
constexpr segment neighbour_segment = {0.0f, 5.0f, 0.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 10.0f, 20.0f};

struct per_segment {
  int icase_jb;
  float d_jb, az_jb, rx_nga, ry0_nga, d_cd2f, d_c;
};

// Everything rupgeommf writes, with the arrays preset to a sentinel that no
// rule gives so that untouched entries show.
struct fault_run {
  static constexpr float sentinel = -7.0f;
  std::array<float, max_segments> N_ref{}, E_ref{}, elev_ref{}, h_ref{}, strike_f{}, dip_f{}, w1{}, w2{}, s1{}, s2{};
  std::array<float, max_segments> d_jb_segs, d_cd2f_segs, d_c_segs, az_jb_segs, rx_nga_segs, ry0_nga_segs;
  std::array<int, max_segments> icase_jb_segs;
  int icase_jb = -1;
  float d_jb = sentinel, az_jb = sentinel, rx_nga = sentinel, ry0_nga = sentinel, d_cd2f = sentinel,
        az_cd2f = sentinel, d_c = sentinel, az_c = sentinel;
  std::string console;

  explicit fault_run(const std::vector<segment>& segs) {
    for (auto* a : {&d_jb_segs, &d_cd2f_segs, &d_c_segs, &az_jb_segs, &rx_nga_segs, &ry0_nga_segs}) a->fill(sentinel);
    icase_jb_segs.fill(-1);
    for (std::size_t i = 0; i < segs.size(); ++i) {
      const segment& s = segs[i];
      N_ref[i] = s.N_ref;
      E_ref[i] = s.E_ref;
      elev_ref[i] = s.elev_ref;
      h_ref[i] = s.h_ref;
      strike_f[i] = s.strike_f;
      dip_f[i] = s.dip_f;
      w1[i] = s.w1;
      w2[i] = s.w2;
      s1[i] = s.s1;
      s2[i] = s.s2;
    }
  }

  void run(float N_sta, float E_sta, float elev_sta, int nflts, float h_min_c) {
    rt::flush_console();
    ::testing::internal::CaptureStdout();
    geo::rupgeommf(true, N_sta, E_sta, elev_sta, N_ref, E_ref, elev_ref, h_ref, strike_f, dip_f, w1, w2, s1, s2, nflts,
              h_min_c, icase_jb, d_jb, az_jb, rx_nga, ry0_nga, d_cd2f, az_cd2f, d_c, az_c, d_jb_segs, d_cd2f_segs,
              d_c_segs, az_jb_segs, icase_jb_segs, rx_nga_segs, ry0_nga_segs);
    rt::flush_console();
    console = ::testing::internal::GetCapturedStdout();
  }

  void expect_segment(std::size_t i, const per_segment& e) const {
    SCOPED_TRACE("segment " + std::to_string(i + 1));
    EXPECT_EQ(icase_jb_segs[i], e.icase_jb);
    EXPECT_SAME_FLOAT(d_jb_segs[i], e.d_jb);
    EXPECT_SAME_FLOAT(az_jb_segs[i], e.az_jb);
    EXPECT_SAME_FLOAT(rx_nga_segs[i], e.rx_nga);
    EXPECT_SAME_FLOAT(ry0_nga_segs[i], e.ry0_nga);
    EXPECT_SAME_FLOAT(d_cd2f_segs[i], e.d_cd2f);
    EXPECT_SAME_FLOAT(d_c_segs[i], e.d_c);
  }

  // The whole-fault values, in the order of per_segment.
  void expect_fault(const per_segment& e) const {
    SCOPED_TRACE("whole fault");
    EXPECT_EQ(icase_jb, e.icase_jb);
    EXPECT_SAME_FLOAT(d_jb, e.d_jb);
    EXPECT_SAME_FLOAT(az_jb, e.az_jb);
    EXPECT_SAME_FLOAT(rx_nga, e.rx_nga);
    EXPECT_SAME_FLOAT(ry0_nga, e.ry0_nga);
    EXPECT_SAME_FLOAT(d_cd2f, e.d_cd2f);
    EXPECT_SAME_FLOAT(d_c, e.d_c);
    EXPECT_EQ(az_cd2f, 999.9f);
    EXPECT_EQ(az_c, 999.9f);
  }

  void expect_untouched_from(std::size_t first) const {
    for (std::size_t i = first; i < max_segments; ++i) {
      SCOPED_TRACE("entry " + std::to_string(i + 1));
      EXPECT_EQ(icase_jb_segs[i], -1);
      for (const auto* a : {&d_jb_segs, &d_cd2f_segs, &d_c_segs, &az_jb_segs, &rx_nga_segs, &ry0_nga_segs}) {
        EXPECT_EQ((*a)[i], sentinel);
      }
    }
  }
};

int line_count(const std::string& text) {
  int n = 0;
  for (char ch : text) n += ch == '\n' ? 1 : 0;
  return n;
}

// Station-to-fault cases, each with its segments, the per-segment measures and
// the whole-fault measures.
struct fault_case {
  const char* name;
  std::vector<segment> segs;
  float N_sta, E_sta, elev_sta, h_min_c;
  std::vector<per_segment> expected_segs;
  per_segment expected_fault;
};

const fault_case fault_cases[] = {
    // One segment: the whole fault is that segment.
    {"one segment", {test_segment}, 12.5f, 3.0f, 0.0f, 0.0f,
     {{2, 2.5f, 50.1944275f, 3.0f, 2.5f, 3.27871919f, 3.27871919f}},
     {2, 2.5f, 50.1944275f, 3.0f, 2.5f, 3.27871919f, 3.27871919f}},
    // One segment 19990 km away: every minimum of 10000 or more stays 10000.
    {"one distant segment", {test_segment}, 20000.0f, 3.0f, 0.0f, 0.0f,
     {{2, 19990.0f, 0.00859866664f, 3.0f, 19990.0f, 19990.0f, 19990.0f}},
     {2, 10000.0f, 0.00859866664f, 3.0f, 10000.0f, 10000.0f, 10000.0f}},
    // Two segments: rx_nga keeps its sign (the foot-wall -2 wins); az_jb and
    // icase are the last segment's.
    {"two segments, station beyond the second", {neighbour_segment, test_segment}, 12.5f, 3.0f, 0.0f, 0.0f,
     {{4, 2.0f, -90.0f, -2.0f, 0.0f, 1.99999988f, 1.99999988f},
      {2, 2.5f, 50.1944275f, 3.0f, 2.5f, 3.27871919f, 3.27871919f}},
     {2, 2.0f, 50.1944275f, -2.0f, 0.0f, 1.99999988f, 1.99999988f}},
    // The minima come from different segments.
    {"two segments, station above the second", {neighbour_segment, test_segment}, 5.0f, 3.0f, 0.0f, 0.0f,
     {{7, 5.38516474f, -158.198593f, -2.0f, 0.0f, 5.38516474f, 5.38516474f},
      {5, 0.0f, 90.0f, 3.0f, 0.0f, 2.12132025f, 2.12132025f}},
     {5, 0.0f, 90.0f, -2.0f, 0.0f, 2.12132025f, 2.12132025f}},
    // Elevation correction: a station 500 m above the datum puts the
    // reference point 0.5 km below it ...
    {"station 500 m up", {test_segment}, 5.0f, 3.0f, 500.0f, 0.0f,
     {{5, 0.0f, 90.0f, 3.0f, 0.0f, 2.47487354f, 2.47487354f}},
     {5, 0.0f, 90.0f, 3.0f, 0.0f, 2.47487354f, 2.47487354f}},
    // ... a datum 1500 m up puts it 1.5 km above the station ...
    {"datum 1500 m up",
     {{0.0f, 0.0f, 1500.0f, 0.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f}}, 5.0f, 3.0f, 0.0f, 0.0f,
     {{5, 0.0f, 90.0f, 3.0f, 0.0f, 1.06066012f, 1.06066012f}},
     {5, 0.0f, 90.0f, 3.0f, 0.0f, 1.06066012f, 1.06066012f}},
    // ... and h_min_c is not corrected: depth 2 + (250 - 1000) / 1000 = 1.25.
    {"both elevations and h_min_c",
     {{0.0f, 0.0f, 1000.0f, 2.0f, 0.0f, 45.0f, 0.0f, 10.0f, 0.0f, 10.0f}}, 5.0f, 3.0f, 250.0f, 3.0f,
     {{5, 0.0f, 90.0f, 3.0f, 0.0f, 3.00520372f, 3.25f}},
     {5, 0.0f, 90.0f, 3.0f, 0.0f, 3.00520372f, 3.25f}},
};

TEST(rupgeommf, whole_fault_measures) {
  for (const fault_case& c : fault_cases) {
    SCOPED_TRACE(c.name);
    fault_run f(c.segs);
    const int nflts = static_cast<int>(c.segs.size());
    f.run(c.N_sta, c.E_sta, c.elev_sta, nflts, c.h_min_c);
    for (std::size_t i = 0; i < c.expected_segs.size(); ++i) f.expect_segment(i, c.expected_segs[i]);
    f.expect_fault(c.expected_fault);
    f.expect_untouched_from(c.segs.size());
    // Two trace lines per segment.
    EXPECT_EQ(line_count(f.console), 2 * nflts);
  }
}

// The trace lines of every segment, segment 1 first.
TEST(rupgeommf, trace_lines_segment_by_segment) {
  fault_run f({neighbour_segment, test_segment});
  f.run(12.5f, 3.0f, 0.0f, 2, 0.0f);
  const std::string head = " In rupgeomf, icase_jb, rx_jb, s2_jb, s1_jb, ry0_nga, rx_nga = \n";
  EXPECT_EQ(f.console, head + " 4 12.5000000 20.0000000 10.0000000 0.00000000E+00 -2.00000000\n" + head +
                           " 2 12.5000000 10.0000000 0.00000000E+00 2.50000000 3.00000000\n");
}

// A segment whose measures are NaN (here a NaN strike) never replaces a
// minimum, whether it comes first or last; its region code is the one it came
// with.
TEST(rupgeommf, nan_segment_never_replaces_a_minimum) {
  segment broken = test_segment;
  broken.strike_f = nan_f;
  const per_segment good = {2, 2.5f, 50.1944275f, 3.0f, 2.5f, 3.27871919f, 3.27871919f};
  // Kept code 5: az_jb 90 and ry0_nga 0 follow from the code alone.
  const per_segment unplaced = {5, nan_f, 90.0f, nan_f, 0.0f, nan_f, nan_f};
  {
    SCOPED_TRACE("NaN segment last");
    fault_run f({test_segment, broken});
    f.icase_jb_segs[1] = 5;
    f.run(12.5f, 3.0f, 0.0f, 2, 0.0f);
    f.expect_segment(0, good);
    f.expect_segment(1, unplaced);
    f.expect_fault({5, 2.5f, 90.0f, 3.0f, 0.0f, 3.27871919f, 3.27871919f});
  }
  {
    SCOPED_TRACE("NaN segment first");
    fault_run f({broken, test_segment});
    f.icase_jb_segs[0] = 5;
    f.run(12.5f, 3.0f, 0.0f, 2, 0.0f);
    f.expect_segment(0, unplaced);
    f.expect_segment(1, good);
    f.expect_fault({2, 2.5f, 50.1944275f, 3.0f, 0.0f, 3.27871919f, 3.27871919f});
  }
  {
    SCOPED_TRACE("only a NaN segment");
    fault_run f({broken});
    f.icase_jb_segs[0] = 5;
    f.run(12.5f, 3.0f, 0.0f, 1, 0.0f);
    f.expect_fault({5, 10000.0f, 90.0f, 10000.0f, 0.0f, 10000.0f, 10000.0f});
  }
}

// Ten segments fill the caller's arrays; a count outside 1 to the array size
// indexes outside them and ends the run as an out-of-bounds failure.
TEST(rupgeommf, ten_segments) {
  fault_run f(std::vector<segment>(max_segments, test_segment));
  f.run(12.5f, 3.0f, 0.0f, static_cast<int>(max_segments), 0.0f);
  for (std::size_t i = 0; i < max_segments; ++i) {
    f.expect_segment(i, {2, 2.5f, 50.1944275f, 3.0f, 2.5f, 3.27871919f, 3.27871919f});
  }
  EXPECT_EQ(line_count(f.console), 20);
}

void run_with_count(int nflts) {
  fault_run f(std::vector<segment>(max_segments, test_segment));
  f.run(12.5f, 3.0f, 0.0f, nflts, 0.0f);
}

TEST(rupgeommf_death, segment_count_outside_the_arrays) {
  for (int nflts : {0, -1, 11}) {
    SCOPED_TRACE(nflts);
    EXPECT_EXIT(run_with_count(nflts), ::testing::ExitedWithCode(4), "nflts");
  }
}

}  // namespace
