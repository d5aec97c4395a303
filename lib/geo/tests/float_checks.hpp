// Exact comparison of single-precision results, NaN included.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace geo_test {

inline constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();
inline constexpr float inf_f = std::numeric_limits<float>::infinity();

// Exactly equal, or both NaN (a zero of either sign equals the other).
inline ::testing::AssertionResult same_float(const char* actual_expr, const char* expected_expr, float actual,
                                             float expected) {
  if ((std::isnan(actual) && std::isnan(expected)) || actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual_expr << " is " << ::testing::PrintToString(actual) << ", expected "
                                       << expected_expr << " = " << ::testing::PrintToString(expected);
}

}  // namespace geo_test

#define EXPECT_SAME_FLOAT(actual, expected) EXPECT_PRED_FORMAT2(::geo_test::same_float, actual, expected)
