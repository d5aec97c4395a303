// Distance measures of one station against one planar rectangular fault
// segment, and the point-to-rectangle distance they rest on.
//
// Notation:
//   components  every vector is (north, east, down), km; index 0, 1, 2 here
//               for the components 1, 2, 3;
//   dist_sta    from the segment's reference point to the station, which lies
//               at depth 0 (h_ref is the depth of the reference point below it);
//   ix, iy, iz  unit vectors of the fault frame: ix along strike, iy normal to
//               the plane pointing up to the hanging-wall side, iz down dip in
//               the plane;
//   rx, ry, rz  the station in the fault frame: along strike, signed distance
//               from the plane, down-dip coordinate of its foot point;
//   _jb         the surface-projection frame: first coordinate rx_jb along
//               strike, second rz_jb horizontal at right angles to strike,
//               positive toward the dip direction; the projected rupture spans
//               s1_jb..s2_jb by w1_jb..w2_jb;
//   _cd2f, _c   against the whole rupture, and against the part of it below
//               the minimum depth h_min_c (top edge moved down to w1_c).
//
// Every assignment is evaluated in double from the stored single values and
// rounded once when stored (runtime/precision.hpp); sin, cos and sqrt return
// single values, atan2 a double value that is divided by dtor before rounding.
// pi and dtor are single, so cos of 90 degrees is about -4.4E-8, not 0.
#include "geo/rupgeomf.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

#include "geo/max_segments.hpp"
#include "geo/neoffs_f.hpp"
#include "recent_values.hpp"
#include "runtime/constants.hpp"
#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/list_output.hpp"
#include "runtime/precision.hpp"
#include "runtime/units.hpp"

namespace geo {

namespace {

// Difference, in double, of two single values.
// p, q (in): the two values, km.
double diff(float p, float q) { return double(p) - double(q); }

// Sines and cosines of a segment's strike and dip (in radians, rounded).
struct segment_angles {
  float sin_strike;
  float cos_strike;
  float sin_dip;
  float cos_dip;
};

// The segment values kept: those of every segment of a fault of max_segments.
constexpr auto kept_segments = static_cast<std::size_t>(max_segments);

// The free-form text of a segment's two bounds on the distance trace, as
// "s2_jb s1_jb" (each at most 15 characters).
struct bounds_text {
  std::array<char, 40> text;
  std::size_t length;
};

}  // namespace

void find_h(float rx, float rz, float w1, float w2, float s1, float s2, float& h, int& icase) {
  // The nine regions around and in the rectangle, tested in this order; the
  // first test that holds decides, so a point on a dividing line goes to the
  // earlier region (rz = w1 always to the top row 7, 4, 1; code 5 only strictly
  // inside). Comparisons are non-strict and false with a NaN operand; only a
  // NaN input can make all nine fail. With reversed bounds (w1 > w2) every point still falls in
  // one of 7, 4, 1 (rz <= w1) or 3, 6, 9 (rz > w1).
  //
  //                 rx <= s1   s1..s2   rx >= s2
  //   rz <= w1         7         4         1
  //   w1..w2           8         5         2
  //   rz >= w2         9         6         3
  //
  // Corner rows: the sum of the two squares is rounded before the root. Edge
  // rows: the difference is rounded when stored.
  if (rx <= s1 && rz <= w1) {  // 1: beyond the top edge, before s1
    icase = 7;
    h = rt::hypot_s(diff(w1, rz), diff(s1, rx));
  } else if (rz <= w1 && rx >= s1 && rx <= s2) {  // 2: beyond the top edge
    icase = 4;
    h = rt::sp(double(w1) - double(rz));
  } else if (rx >= s2 && rz <= w1) {  // 3: beyond the top edge, after s2
    icase = 1;
    h = rt::hypot_s(diff(w1, rz), diff(rx, s2));
  } else if (rx >= s2 && rz >= w1 && rz <= w2) {  // 4: after s2
    icase = 2;
    h = rt::sp(double(rx) - double(s2));
  } else if (rx >= s2 && rz >= w2) {  // 5: beyond the bottom edge, after s2
    icase = 3;
    h = rt::hypot_s(diff(rz, w2), diff(rx, s2));
  } else if (rz >= w2 && rx >= s1 && rx <= s2) {  // 6: beyond the bottom edge
    icase = 6;
    h = rt::sp(double(rz) - double(w2));
  } else if (rz >= w2 && rx <= s1) {  // 7: beyond the bottom edge, before s1
    icase = 9;
    h = rt::hypot_s(diff(rz, w2), diff(s1, rx));
  } else if (rx <= s1 && rz >= w1 && rz <= w2) {  // 8: before s1
    icase = 8;
    h = rt::sp(double(s1) - double(rx));
  } else if (rx >= s1 && rx <= s2 && rz >= w1 && rz <= w2) {  // 9: inside
    icase = 5;
    h = 0.0f;
  } else {
    // Only a NaN gets here; h and icase keep the caller's values.
    rt::write_line(rt::console_out, " ERROR: Region not found in find_h");
  }
}

void rupgeomf(bool cartesian_coordinates, float N_sta, float E_sta, float N_ref, float E_ref, float h_ref,
              float strike_f, float dip_f, float w1, float w2, float s1, float s2, float h_min_c, float& d_jb,
              float& az_jb, float& rx_nga, float& ry0_nga, float& d_cd2f, float& az_cd2f, float& d_c, float& az_c,
              float& d_sta_n, float& d_sta_e, int& icase_cd2f, int& icase_c, int& icase_jb) {
  rt::trace_scope scope("rupgeomf");
  constexpr float unplaced = std::numeric_limits<float>::quiet_NaN();

  // pi / 180 with pi = 4 * atan(1), both single precision.
  const float dtor = rt::dtor_single();

  // Fault frame; each product is rounded. The angles depend on the segment
  // alone: each segment's are computed once and kept for the next stations.
  static detail::recent_values<segment_angles, kept_segments> kept;
  const segment_angles& angles = kept.get(detail::bits_key(strike_f, dip_f), [&] {
    const float fstrike = rt::sp(double(strike_f) * double(dtor));
    const float fdip = rt::sp(double(dip_f) * double(dtor));
    return segment_angles{rt::sin_s(fstrike), rt::cos_s(fstrike), rt::sin_s(fdip), rt::cos_s(fdip)};
  });
  const float sin_strike = angles.sin_strike;
  const float cos_strike = angles.cos_strike;
  const float sin_dip = angles.sin_dip;
  const float cos_dip = angles.cos_dip;
  const std::array<float, 3> ix = {cos_strike, sin_strike, 0.0f};
  const std::array<float, 3> iy = {rt::sp(-(double(sin_strike) * double(sin_dip))),
                                   rt::sp(double(cos_strike) * double(sin_dip)), -cos_dip};
  const std::array<float, 3> iz = {rt::sp(-(double(sin_strike) * double(cos_dip))),
                                   rt::sp(double(cos_strike) * double(cos_dip)), sin_dip};

  // Station offset from the reference point (longitudes east positive).
  if (cartesian_coordinates) {
    d_sta_n = rt::sp(double(N_sta) - double(N_ref));
    d_sta_e = rt::sp(double(E_sta) - double(E_ref));
  } else {
    neoffs_f(N_sta, E_sta, N_ref, E_ref, d_sta_n, d_sta_e);
  }
  const std::array<float, 3> dist_sta = {d_sta_n, d_sta_e, -h_ref};

  // Fault-frame coordinates, accumulated component by component with each
  // partial sum rounded (the order of the roundings matters for the last bit).
  float rx = 0.0f;
  float ry = 0.0f;
  float rz = 0.0f;
  for (std::size_t k = 0; k < 3; ++k) {
    rx = rt::sp(double(rx) + double(ix[k]) * double(dist_sta[k]));
    ry = rt::sp(double(ry) + double(iy[k]) * double(dist_sta[k]));
    rz = rt::sp(double(rz) + double(iz[k]) * double(dist_sta[k]));
  }

  // In-plane distance to the rupture. A station that find_h cannot place
  // (NaN input) leaves the distance NaN rather than an old value.
  float h_cd2f = unplaced;
  find_h(rx, rz, w1, w2, s1, s2, h_cd2f, icase_cd2f);

  // In-plane distance to the part of the rupture below h_min_c: move the top
  // edge down to the down-dip position w1_c at which the plane reaches that
  // depth, when the top edge lies above it and the plane is not horizontal.
  // w1_c may lie beyond w2; find_h then measures to the line at h_min_c
  // (reversed second-coordinate bounds).
  const float d2top = rt::sp(double(h_ref) + double(iz[2]) * double(w1));
  float w1_c = w1;
  if (h_min_c > d2top && iz[2] != 0.0f) {
    w1_c = rt::sp((double(h_min_c) - double(h_ref)) / double(iz[2]));
  }
  float h_c = unplaced;
  find_h(rx, rz, w1_c, w2, s1, s2, h_c, icase_c);

  // The azimuths of r_rup and r_cmpbl are never computed.
  az_cd2f = 999.9f;
  az_c = 999.9f;

  // Surface projection. For a vertical segment cos_dip is a tiny negative
  // number, so w2_jb lies just below w1_jb and regions 2, 5, 8 cannot occur.
  const float s1_jb = s1;
  const float s2_jb = s2;
  const float w1_jb = rt::sp(double(cos_dip) * double(w1));
  const float w2_jb = rt::sp(double(cos_dip) * double(w2));
  const float rx_jb = rx;
  const float rz_jb = rt::sp(-(double(d_sta_n) * double(sin_strike)) + double(d_sta_e) * double(cos_strike));
  rx_nga = rt::sp(double(rz_jb) - double(w1_jb));
  // icase_jb keeps its value on entry when find_h cannot place the station.
  float h_jb = unplaced;
  find_h(rx_jb, rz_jb, w1_jb, w2_jb, s1_jb, s2_jb, h_jb, icase_jb);

  // Slant distances: the sum under each root is rounded before the root.
  d_cd2f = rt::hypot_s(double(h_cd2f), double(ry));
  d_c = rt::hypot_s(double(h_c), double(ry));
  d_jb = h_jb;

  // az_jb: the angle, in the surface-projection frame, of the station seen from
  // the nearer end of the top-edge trace; the two differences are rounded
  // before the arc tangent. Regions 1-3 (beyond s2) measure from (s2, w1),
  // regions 7-9 (before s1) from (s1, w1); above the rupture the angle is
  // fixed. A station on the top-edge trace extended beyond s1 (zero y,
  // negative x) gets +180, since a zero of either sign counts as +0.
  switch (icase_jb) {
    case 1:
    case 2:
    case 3: {
      const float dy = rt::sp(double(rz_jb) - double(w1_jb));
      const float dx = rt::sp(double(rx_jb) - double(s2_jb));
      az_jb = rt::sp(rt::atan2_d(dy, dx) / double(dtor));
      break;
    }
    case 4:
      az_jb = -90.0f;
      break;
    case 5:
    case 6:
      az_jb = 90.0f;
      break;
    case 7:
    case 8:
    case 9: {
      const float dy = rt::sp(double(rz_jb) - double(w1_jb));
      const float dx = rt::sp(double(rx_jb) - double(s1_jb));
      if (dy == 0.0f && dx == 0.0f) {
        // Exactly above the (s1, w1) corner, the one point of region 7 with
        // no direction: the corner lies on the top edge, whose stations
        // (region 4) get -90, the end of region 7's range next to them.
        az_jb = -90.0f;
      } else {
        az_jb = rt::sp(rt::atan2_d(dy, dx) / double(dtor));
      }
      break;
    }
    default:
      // The projection placed no region and the code on entry is none
      // either: the measures have no meaning, so the run ends as a refusal
      // (files closed, non-zero status).
      rt::write_line(rt::console_out,
                     rt::list_line().text(" Computing az_jb in rupgeomf, icase_jb /= 1-9; QUIT!").str());
      rt::stop(rt::refusal_status);
  }

  // ry0_nga: strike-parallel distance beyond the nearer end, only off the ends
  // on the hanging-wall side (regions 2, 3 beyond s2; 8, 9 before s1).
  switch (icase_jb) {
    case 2:
    case 3:
      ry0_nga = rt::sp(double(rx_jb) - double(s2_jb));
      break;
    case 8:
    case 9:
      ry0_nga = rt::sp(std::fabs(double(rx_jb) - double(s1_jb)));
      break;
    default:
      ry0_nga = 0.0f;
      break;
  }

  // distance_trace: two console lines on every call, unless the console is
  // the null device, where nobody can read them. The second is built in
  // storage kept from call to call, so a station loop allocates nothing here;
  // s2_jb and s1_jb belong to the segment, and their free-form text is formed
  // once per segment. A text between two numbers is set off by one blank on
  // either side, as a number is, so the line is the same as with num().
  if (rt::console_discarded()) return;
  static detail::recent_values<bounds_text, kept_segments> kept_bounds;
  const bounds_text& bounds = kept_bounds.get(detail::bits_key(s2_jb, s1_jb), [&] {
    rt::list_line pair;
    const std::string_view formed = pair.num(s2_jb).num(s1_jb).view().substr(1);  // without the leading blank
    bounds_text t{};
    t.length = formed.copy(t.text.data(), t.text.size());
    return t;
  });
  static rt::list_line trace_line;
  rt::write_line(rt::console_out, " In rupgeomf, icase_jb, rx_jb, s2_jb, s1_jb, ry0_nga, rx_nga = ");
  rt::write_line(rt::console_out, trace_line.clear()
                                      .num(icase_jb)
                                      .num(rx_jb)
                                      .text(std::string_view(bounds.text.data(), bounds.length))
                                      .num(ry0_nga)
                                      .num(rx_nga)
                                      .view());
}

}  // namespace geo
