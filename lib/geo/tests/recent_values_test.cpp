// The results kept for recent keys: a kept key is not computed again, a new key
// is, and the oldest key gives way when all places are taken.
#include "../recent_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(recent_values, each_key_is_computed_once_while_it_is_kept) {
  geo::detail::recent_values<int, 3> kept;
  int computed = 0;
  const auto get = [&](std::uint64_t key) {
    return kept.get(key, [&] {
      ++computed;
      return static_cast<int>(key) * 10;
    });
  };
  // Keys in a repeating order, in any order, then a fourth that evicts the oldest.
  struct step {
    std::uint64_t key;
    int value;
    int computed_after;
  };
  const step steps[] = {
      {1, 10, 1}, {2, 20, 2}, {3, 30, 3}, {1, 10, 3}, {2, 20, 3}, {3, 30, 3},
      {3, 30, 3}, {1, 10, 3}, {4, 40, 4}, {2, 20, 4}, {3, 30, 4}, {4, 40, 4},
      {1, 10, 5},  // 1 was the oldest when 4 came
  };
  for (const auto& s : steps) {
    EXPECT_EQ(get(s.key), s.value) << s.key;
    EXPECT_EQ(computed, s.computed_after) << s.key;
  }
}

TEST(recent_values, keys_are_the_bit_patterns) {
  EXPECT_NE(geo::detail::bits_key(0.0f, 1.0f), geo::detail::bits_key(-0.0f, 1.0f));
  EXPECT_NE(geo::detail::bits_key(1.0f, 2.0f), geo::detail::bits_key(2.0f, 1.0f));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(geo::detail::bits_key(nan, 1.0f), geo::detail::bits_key(nan, 1.0f));
  EXPECT_NE(geo::detail::bits_key(nan, 1.0f), geo::detail::bits_key(-nan, 1.0f));
}

}  // namespace
