// The results of a pure computation for the last few keys (internal to geo).
//
// A station loop measures every station against the same few fault segments,
// so what depends on a segment alone (the sines and cosines of its strike and
// dip, the table factors at its reference latitude) is the same for every
// station. A routine keeps those results here, keyed by the bit patterns of the
// inputs they depend on, and computes them only for a key it has not kept:
// the results are the very values the computation gives, and no caller can
// tell whether they were kept.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace geo::detail {

// The key of two single values: their bit patterns (so -0 and +0 differ, and a
// NaN matches only the same NaN).
[[nodiscard]] inline std::uint64_t bits_key(float a, float b) {
  return (std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32) | std::bit_cast<std::uint32_t>(b);
}

// Up to `capacity` results; when full, the oldest is replaced.
template <typename value, std::size_t capacity>
class recent_values {
 public:
  // The kept result for `key`, or compute() kept and returned. A compute()
  // that ends the run (or throws) keeps nothing.
  // The search starts after the entry found last: segments taken in the same
  // order for every station are found at the first look.
  template <typename computation>
  const value& get(std::uint64_t key, computation compute) {
    std::size_t i = last_;
    for (std::size_t looked = 0; looked < count_; ++looked) {
      i = i + 1 < count_ ? i + 1 : 0;
      if (entries_[i].key == key) {
        last_ = i;
        return entries_[i].result;
      }
    }
    entry& e = entries_[next_];
    e.result = compute();
    e.key = key;
    last_ = next_;
    next_ = (next_ + 1) % capacity;
    if (count_ < capacity) ++count_;
    return e.result;
  }

 private:
  struct entry {
    std::uint64_t key = 0;
    value result{};
  };
  std::array<entry, capacity> entries_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t last_ = capacity - 1;
};

}  // namespace geo::detail
