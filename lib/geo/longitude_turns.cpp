#include "geo/longitude_turns.hpp"

#include <cmath>

namespace geo {

double reduce_longitude_turns(double dlong) {
  if (!std::isfinite(dlong) || (dlong > -180.0 && dlong <= 180.0)) return dlong;
  // fmod is exact, and so is the one correction by 360 after it (both operands
  // lie within a factor of two of each other), so even a huge difference loses
  // nothing but its whole turns; the result is a multiple of the input's last
  // unit with magnitude at most 180.
  double r = std::fmod(dlong, 360.0);
  if (r > 180.0) {
    r -= 360.0;
  } else if (r <= -180.0) {
    r += 360.0;
  }
  return r;
}

}  // namespace geo
