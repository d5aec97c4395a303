/*
 * Computes each constant on first call and keeps it; dtor_single divides the already rounded
 * pi_single.
 */
#include "runtime/constants.hpp"

#include "runtime/elementary.hpp"
#include "runtime/precision.hpp"

namespace rt {

float pi_single() {
  static const float pi = sp(4.0 * double(atan_s(1.0f)));
  return pi;
}

float dtor_single() {
  static const float dtor = sp(double(pi_single()) / 180.0);
  return dtor;
}

}  // namespace rt
