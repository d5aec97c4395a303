// The rounded digits of the integer route against std::to_chars, and the
// free-form reals and scientific fields written with them against the writers
// as they were before (reference_writers.cpp), byte for byte: random bit
// patterns of every kind (negative zero, subnormals, NaN, Inf, the ends of the
// range) and the values where rounding is decided, the powers of ten, exact
// halves and the values next to the halves of each count of digits.
#include "runtime/rounded_digits.hpp"

#include "reference_writers.hpp"
#include "runtime/fixed_fields.hpp"
#include "runtime/list_output.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The digits and exponent std::to_chars gives for `count` significant digits,
// as "ddd...d e k".
template <typename real>
std::string to_chars_digits(real a, int count) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, count - 1);
  const std::string s(buf, res.ptr);
  const std::size_t e = s.find('e');
  std::string digits = s.substr(0, 1) + (count > 1 ? s.substr(2, e - 2) : "");
  return digits + " e " + std::to_string(std::stoi(s.substr(e + 1)));
}

template <typename real>
std::string rounded(real a, int count) {
  char out[24];
  const int k = rt::digits::rounded_digits(a, count, out);
  return std::string(out, static_cast<std::size_t>(count)) + " e " + std::to_string(k);
}

// Values where the rounding to `count` digits is decided: the value nearest to
// a half of the last digit, written as a decimal and read back, and its
// neighbours; the decimal halves at exponents from `low` to `high`.
template <typename real>
void add_near_halves(std::vector<real>& out, std::mt19937_64& gen, int count, int low, int high, int n) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(low, high);
  for (int i = 0; i < n; ++i) {
    std::string text(1, static_cast<char>('1' + digit(gen) % 9));
    for (int j = 1; j < count; ++j) text += static_cast<char>('0' + digit(gen));
    text += "5e" + std::to_string(exponent(gen));
    real v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    real up = v, down = v;
    out.push_back(v);
    for (int j = 0; j < 2; ++j) {
      up = std::nextafter(up, std::numeric_limits<real>::infinity());
      down = std::nextafter(down, real{0});
      out.push_back(up);
      out.push_back(down);
    }
  }
}

// The powers of ten in the range of the type and their neighbours.
template <typename real>
void add_powers_of_ten(std::vector<real>& out, int low, int high) {
  for (int p = low; p <= high; ++p) {
    const std::string text = "1e" + std::to_string(p);
    real v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    out.push_back(v);
    out.push_back(std::nextafter(v, std::numeric_limits<real>::infinity()));
    out.push_back(std::nextafter(v, real{0}));
  }
}

// Exact halves: odd / 2^j, whose decimals end in 5 (a half of the last digit
// kept when rounded to one digit fewer), and (10 n + 5) * 10^j for n of `count`
// digits, whenever the type holds them exactly.
template <typename real>
void add_exact_halves(std::vector<real>& out, std::mt19937_64& gen, int count, int mantissa_bits) {
  std::uniform_int_distribution<int> bit_count(1, mantissa_bits);
  std::uniform_int_distribution<int> halvings(1, 40);
  for (int i = 0; i < 4000; ++i) {
    const int b = bit_count(gen);
    const std::uint64_t odd = (gen() & ((std::uint64_t{1} << b) - 1U)) | std::uint64_t{1} << (b - 1) | 1U;
    out.push_back(std::ldexp(static_cast<real>(odd), -halvings(gen)));
  }
  if (count > 17) return;
  std::uint64_t low = 1;
  for (int j = 1; j < count; ++j) low *= 10U;
  std::uniform_int_distribution<std::uint64_t> n_of_count(low, 10 * low - 1);
  const std::uint64_t exact_limit = std::uint64_t{1} << mantissa_bits;
  for (int i = 0; i < 2000; ++i) {
    std::uint64_t v = 10 * n_of_count(gen) + 5;
    for (int j = 0; j < 20 && v < std::numeric_limits<std::uint64_t>::max() / 10; ++j, v *= 10) {
      if ((v >> std::countr_zero(v)) < exact_limit) out.push_back(static_cast<real>(v));
    }
  }
}

// The special values every writer must keep.
template <typename real>
void add_specials(std::vector<real>& out) {
  using limits = std::numeric_limits<real>;
  for (const real v : {real{0}, limits::min(), limits::denorm_min(), limits::max(), limits::infinity(),
                       limits::quiet_NaN(), limits::epsilon(), real{1}, real{0.1}, real{9.9996L}, real{0.5}}) {
    out.push_back(v);
    out.push_back(-v);
    out.push_back(std::nextafter(v, limits::infinity()));
    out.push_back(std::nextafter(v, real{0}));
  }
}

// Random bit patterns: every exponent, sign, NaN, Inf and subnormal alike.
template <typename real, typename bits>
void add_random_patterns(std::vector<real>& out, std::mt19937_64& gen, int n) {
  for (int i = 0; i < n; ++i) out.push_back(std::bit_cast<real>(static_cast<bits>(gen())));
}

// Values as twopoint reads them: degrees with two to six decimals.
template <typename real>
void add_degrees(std::vector<real>& out, std::mt19937_64& gen, int n) {
  std::uniform_int_distribution<long> units(-180000000L, 180000000L);
  std::uniform_int_distribution<int> places(2, 6);
  for (int i = 0; i < n; ++i) {
    const int p = places(gen);
    const std::string text = std::to_string(units(gen)) + "e-" + std::to_string(p);
    real v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    out.push_back(v);
  }
}

// The number of random patterns: 2 million doubles by default, more or fewer
// through ROUNDED_DIGITS_PATTERNS.
int random_patterns() {
  const char* n = std::getenv("ROUNDED_DIGITS_PATTERNS");
  return n != nullptr ? std::atoi(n) : 2000000;
}

// rounded_digits against to_chars at `count` digits on values of one type:
// random bit patterns, values near the halves of that count from 10^near_low
// to 10^30, the powers of ten from 10^powers_low to 10^powers_high, exact
// halves of a `mantissa_bits` significand, and degree values.
template <typename real, typename bits>
void expect_to_chars_digits(std::mt19937_64& gen, int count, int near_low, int powers_low, int powers_high,
                            int mantissa_bits) {
  std::vector<real> values;
  add_random_patterns<real, bits>(values, gen, 20000);
  add_near_halves(values, gen, count, near_low, 30, 2000);
  add_powers_of_ten(values, powers_low, powers_high);
  add_exact_halves(values, gen, count, mantissa_bits);
  add_degrees(values, gen, 2000);
  for (const real v : values) {
    const real a = std::fabs(v);
    if (!std::isfinite(a) || a == real(0)) continue;
    ASSERT_EQ(rounded(a, count), to_chars_digits(a, count)) << std::hexfloat << a << " to " << count;
  }
}

TEST(rounded_digits, agree_with_to_chars_for_every_count) {
  std::mt19937_64 gen(20240611U);
  for (int count = 1; count <= 19; ++count) {
    expect_to_chars_digits<double, std::uint64_t>(gen, count, -30, -320, 308, 53);
    if (HasFatalFailure()) return;
    expect_to_chars_digits<float, std::uint32_t>(gen, count, -40, -45, 38, 24);
    if (HasFatalFailure()) return;
  }
}

TEST(list_real_double, writes_what_the_reference_writes) {
  std::mt19937_64 gen(19940117U);
  std::vector<double> values;
  add_specials(values);
  add_powers_of_ten(values, -324, 308);
  add_near_halves(values, gen, 16, -25, 25, 100000);
  add_exact_halves(values, gen, 16, 53);
  add_degrees(values, gen, 200000);
  add_random_patterns<double, std::uint64_t>(values, gen, random_patterns());
  for (const double v : values) {
    ASSERT_EQ(rt::list_real(v), reference::list_real(v)) << std::hexfloat << v;
  }
}

TEST(list_real_single, writes_what_the_reference_writes) {
  std::mt19937_64 gen(19920628U);
  std::vector<float> values;
  add_specials(values);
  add_powers_of_ten(values, -45, 38);
  add_near_halves(values, gen, 9, -40, 30, 100000);
  add_exact_halves(values, gen, 9, 24);
  add_degrees(values, gen, 100000);
  add_random_patterns<float, std::uint32_t>(values, gen, random_patterns() / 2);
  for (const float v : values) {
    ASSERT_EQ(rt::list_real(v), reference::list_real(v)) << std::hexfloat << v;
  }
}

// Fields of twopoint (10 columns, 3 decimals) and of every width and count of
// decimals around them, the widths that just hold the field among them, and
// counts of digits beyond the integer route.
TEST(format_scientific, writes_what_the_reference_writes) {
  std::mt19937_64 gen(20110311U);
  struct layout {
    int w;
    int d;
  };
  std::vector<layout> layouts;
  for (int d = -1; d <= 24; ++d) {
    for (const int extra : {-1, 0, 1, 4}) layouts.push_back({std::max(d, 0) + 6 + extra, d});
  }
  layouts.push_back({0, 3});
  for (const layout l : layouts) {
    const int count = std::max(l.d, 0) + 1;
    std::vector<float> values;
    add_specials(values);
    add_powers_of_ten(values, -45, 38);
    add_near_halves(values, gen, std::min(count, 12), -40, 30, l.w == 10 && l.d == 3 ? 100000 : 1000);
    add_exact_halves(values, gen, count, 24);
    add_degrees(values, gen, 1000);
    add_random_patterns<float, std::uint32_t>(values, gen, l.w == 10 && l.d == 3 ? random_patterns() / 2 : 5000);
    for (const float v : values) {
      ASSERT_EQ(rt::format_scientific(v, l.w, l.d), reference::format_scientific(v, l.w, l.d))
          << std::hexfloat << v << " in " << l.w << "." << l.d;
      ASSERT_EQ(rt::record().scientific(v, l.w, l.d).str(), reference::format_scientific(v, l.w, l.d))
          << std::hexfloat << v << " in " << l.w << "." << l.d;
    }
  }
}

}  // namespace
