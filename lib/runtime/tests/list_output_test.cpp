// Free-form writing: the forms of single and double reals at each boundary of
// their rules, and the blank rules of a line.
#include "runtime/list_output.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct float_case {
  float value;
  const char* expected;
};

// Expected forms written from the exact binary values (worked out by hand and
// with exact decimal arithmetic).
const float_case float_cases[] = {
    // zero: always exponent form
    {0.0F, "0.00000000E+00"},
    {-0.0F, "-0.00000000E+00"},
    // the lower edge of the fixed-point range, tested on the single value
    {0x1.999998p-4F, "9.99999940E-02"},  // the single value just below 0.1F
    {0.1F, "0.100000001"},
    {-0.1F, "-0.100000001"},
    {0.05F, "5.00000007E-02"},
    {-0.05F, "-5.00000007E-02"},
    {0.3F, "0.300000012"},
    // fixed point: 9 - (k + 1) decimals
    {1.0F, "1.00000000"},
    {3.0F, "3.00000000"},
    {2.5F, "2.50000000"},
    {10.0F, "10.0000000"},
    {12.5F, "12.5000000"},
    {-12.5F, "-12.5000000"},
    {123456.789F, "123456.789"},
    // the upper edge: the largest single value below 1E9 has no decimals left
    {999999936.0F, "999999936."},
    {1e9F, "1.00000000E+09"},
    {-1e9F, "-1.00000000E+09"},
    {1e10F, "1.00000000E+10"},
    // exponent form at the ends of the single range
    {1e-5F, "9.99999975E-06"},
    {std::numeric_limits<float>::max(), "3.40282347E+38"},
    {std::numeric_limits<float>::denorm_min(), "1.40129846E-45"},
    // exact halves at the ninth digit go to the even digit
    {0x1.9cp-4F, "0.100585938"},  // 0.1005859375
    {0x1.a4p-4F, "0.102539062"},  // 0.1025390625
    {100000.0625F, "100000.062"},
    {100000.1875F, "100000.188"},
    {0x1p-14F, "6.10351562E-05"},  // 6.103515625E-05
    // rounding to nine digits carries into the next power of ten
    {0x1.82db34p-77F, "1.00000000E-23"},  // 9.9999999982E-24
    // not a number and the infinities
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {-std::numeric_limits<float>::quiet_NaN(), "-NaN"},
    {std::numeric_limits<float>::infinity(), "Inf"},
    {-std::numeric_limits<float>::infinity(), "-Inf"},
};

TEST(list_real_single, forms_at_the_rule_boundaries) {
  for (const auto& c : float_cases) {
    EXPECT_EQ(rt::list_real(c.value), c.expected) << "value " << std::hexfloat << c.value;
  }
}

struct double_case {
  double value;
  const char* expected;
};

const double_case double_cases[] = {
    {0.0, "0.000000000000000E+00"},
    {-0.0, "-0.000000000000000E+00"},
    {0x1.9999999999999p-4, "9.999999999999999E-02"},  // the double just below 0.1
    {0.1, "0.1000000000000000"},
    {0.35, "0.3500000000000000"},
    {34.5, "34.50000000000000"},
    {-118.25, "-118.2500000000000"},
    {static_cast<double>(0.1F), "0.1000000014901161"},
    {9999999999999998.0, "9999999999999998."},  // the largest double below 1E16
    {1e16, "1.000000000000000E+16"},
    // two exponent digits up to 99, then three without the letter
    {1e99, "1.000000000000000E+99"},
    {1e-99, "1.000000000000000E-99"},
    {1e100, "1.000000000000000+100"},
    {1e-100, "1.000000000000000-100"},
    {-1e200, "-1.000000000000000+200"},
    {std::numeric_limits<double>::max(), "1.797693134862316+308"},
    {std::numeric_limits<double>::denorm_min(), "4.940656458412465-324"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {-std::numeric_limits<double>::infinity(), "-Inf"},
};

TEST(list_real_double, forms_at_the_rule_boundaries) {
  for (const auto& c : double_cases) {
    EXPECT_EQ(rt::list_real(c.value), c.expected) << "value " << std::hexfloat << c.value;
  }
}

// The significant digits and exponent that a free-form single shows, whatever
// its form: "12.5000000" gives 125000000 and 1, "5.00000007E-02" 500000007 and -2.
struct shown_digits {
  std::string digits;
  int k;
};

shown_digits digits_of(const std::string& s) {
  shown_digits r{"", 0};
  std::size_t i = s[0] == '-' ? 1 : 0;
  int point = -1;
  for (; i < s.size() && (s[i] == '.' || (s[i] >= '0' && s[i] <= '9')); ++i) {
    if (s[i] == '.') {
      point = static_cast<int>(r.digits.size());
    } else {
      r.digits += s[i];
    }
  }
  int exponent = 0;
  if (i < s.size()) {
    if (s[i] == 'E') ++i;
    if (s[i] == '+') ++i;
    std::from_chars(s.data() + i, s.data() + s.size(), exponent);
  }
  const std::size_t lead = r.digits.find_first_not_of('0');
  r.k = point - 1 - static_cast<int>(lead) + exponent;
  r.digits.erase(0, lead);
  return r;
}

// The digits must be those of the exact conversion for every single value, in
// particular near the halves where a quick product could go wrong. The sample
// covers every exponent; each value is compared with std::to_chars rounding
// to nine digits.
TEST(list_real_single, digits_agree_with_exact_rounding) {
  std::mt19937 gen(20191220U);
  std::uniform_int_distribution<std::uint32_t> bits(1U, 0x7f7fffffU);
  for (int i = 0; i < 200000; ++i) {
    std::uint32_t b = bits(gen);
    float v = 0.0F;
    std::memcpy(&v, &b, sizeof v);
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 8);
    const std::string exact(buf, res.ptr);
    int k = 0;
    std::from_chars(exact.data() + exact.find('e') + (exact[exact.find('e') + 1] == '+' ? 2 : 1),
                    exact.data() + exact.size(), k);
    const std::string want = exact.substr(0, 1) + exact.substr(2, 8);
    const shown_digits got = digits_of(rt::list_real(v));
    ASSERT_EQ(got.digits, want) << rt::list_real(v) << " for " << exact;
    ASSERT_EQ(got.k, k) << rt::list_real(v) << " for " << exact;
    const bool fixed = v >= 0.1F && v < 1e9F;
    ASSERT_EQ(rt::list_real(v).find('E') == std::string::npos, fixed) << rt::list_real(v);
  }
}

TEST(list_line, blanks_between_items) {
  struct line_case {
    const char* what;
    rt::list_line line;
    const char* expected;
  };
  const line_case cases[] = {
      {"nothing: the empty record", rt::list_line(), " "},
      {"text then text", rt::list_line().text("ab").text("cd"), " abcd"},
      {"text then number", rt::list_line().text("n =").num(3), " n = 3"},
      {"number then text", rt::list_line().num(3).text("km"), " 3 km"},
      {"number then number", rt::list_line().num(3).num(-4), " 3 -4"},
      {"a text keeps its own blanks", rt::list_line().text(" a ").text(" b "), "  a  b "},
      {"integers at their limits",
       rt::list_line().num(std::numeric_limits<int>::min()).num(std::numeric_limits<int>::max()),
       " -2147483648 2147483647"},
      {"single and double reals", rt::list_line().num(3.0F).num(34.5), " 3.00000000 34.50000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line.str(), c.expected) << c.what;
}

// A line reused call after call, as the distance trace is: each line is what a
// fresh line gives, whatever a longer line before it left in the storage.
TEST(list_line, a_cleared_line_writes_the_next_line_afresh) {
  rt::list_line line;
  line.num(3).num(-1.5F).text(" km").num(2.5).num(0.05F);
  const std::string first = rt::list_line().num(3).num(-1.5F).text(" km").num(2.5).num(0.05F).str();
  EXPECT_EQ(line.view(), first);
  line.clear().num(12);
  EXPECT_EQ(line.view(), " 12");
  EXPECT_EQ(line.clear().view(), " ");
  line.clear().text("a").num(1.0F);
  EXPECT_EQ(line.str(), " a 1.00000000");
  EXPECT_EQ(line.clear().num(1.0F).view(), " 1.00000000");
}

TEST(list_line, a_long_line_stays_one_line) {
  rt::list_line line;
  std::string expected = " ";
  for (int i = 0; i < 100; ++i) {
    line.num(-1e-10F);
    expected += i == 0 ? "-1.00000001E-10" : " -1.00000001E-10";
  }
  EXPECT_EQ(line.str(), expected);
  EXPECT_EQ(line.str().size(), 1U + 100U * 15U + 99U);
}

}  // namespace
