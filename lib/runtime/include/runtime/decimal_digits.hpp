// Decimal digits written two at a time, shared by the fixed-width fields and
// the free-form forms.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace rt::digits {

// The digit pairs "00" to "99".
inline constexpr std::array<char, 200> pairs = [] {
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

// Writes the two digits of n < 100 at out.
inline void put_pair(char* out, std::uint32_t n) { std::memcpy(out, pairs.data() + 2 * n, 2); }

// Writes n < 10^9 as exactly nine digits, with leading zeros; four independent
// pairs keep the chain of divisions short.
inline void put_nine(char* out, std::uint32_t n) {
  const std::uint32_t rest = n % 100000000U;
  const std::uint32_t high = rest / 10000U;
  const std::uint32_t low = rest % 10000U;
  out[0] = static_cast<char>('0' + n / 100000000U);
  put_pair(out + 1, high / 100U);
  put_pair(out + 3, high % 100U);
  put_pair(out + 5, low / 100U);
  put_pair(out + 7, low % 100U);
}

}  // namespace rt::digits
