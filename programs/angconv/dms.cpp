#include "dms.hpp"

#include <cmath>

#include "runtime/precision.hpp"

float dms_to_degrees(float D, float M, float S) {
  // Sign factor from the sign bit: a degrees value written -0 still marks the
  // angle as south or west.
  const float signdeg = std::signbit(D) ? -1.0f : 1.0f;
  float degrees = rt::sp((double(M) + double(S) / 60.0) / 60.0 + std::fabs(double(D)));
  degrees = rt::sp(double(degrees) * double(signdeg));
  return degrees;
}
