// Decimal digits written two at a time, shared by the fixed-width fields and
// the free-form forms.
#pragma once

#include <array>
#include <bit>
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

// Nine digits with the last eight held as the bytes of one word, in the order
// they have in memory, so that they are stored at once: text formed by narrow
// stores and read back as one wide word would wait for the stores to drain.
struct nine_text {
  char first;
  std::uint64_t rest;
};

// The two digits of n < 100 as a word of two bytes in memory order.
inline std::uint64_t pair_word(std::uint32_t n) {
  std::uint16_t w = 0;
  std::memcpy(&w, pairs.data() + 2 * n, 2);
  return w;
}

// n < 10^9 as exactly nine digits, with leading zeros.
inline nine_text nine(std::uint32_t n) {
  const std::uint32_t rest = n % 100000000U;
  const std::uint32_t high = rest / 10000U;
  const std::uint32_t low = rest % 10000U;
  const std::uint64_t p1 = pair_word(high / 100U), p2 = pair_word(high % 100U);
  const std::uint64_t p3 = pair_word(low / 100U), p4 = pair_word(low % 100U);
  const std::uint64_t word = std::endian::native == std::endian::little
                                 ? p1 | p2 << 16 | p3 << 32 | p4 << 48
                                 : p1 << 48 | p2 << 32 | p3 << 16 | p4;
  return {static_cast<char>('0' + n / 100000000U), word};
}

// The eight bytes of `word` stored at out.
inline void store_word(char* out, std::uint64_t word) { std::memcpy(out, &word, 8); }

// `word` without its first k bytes (in memory order), 0 <= k < 8; the bytes
// after the remaining ones are zeros.
inline std::uint64_t drop_leading_bytes(std::uint64_t word, int k) {
  const auto bits = static_cast<unsigned>(8 * k);
  return std::endian::native == std::endian::little ? word >> bits : word << bits;
}

// The decimal exponent k of a written real: E, sign and two digits; from 100
// up the sign and three digits without the letter (E-05, E+38, -100, +308).
inline char* put_exponent(char* out, int k) {
  const int m = k < 0 ? -k : k;
  if (m < 100) *out++ = 'E';
  *out++ = k < 0 ? '-' : '+';
  if (m >= 100) *out++ = static_cast<char>('0' + m / 100);
  put_pair(out, static_cast<std::uint32_t>(m % 100));
  return out + 2;
}

}  // namespace rt::digits
