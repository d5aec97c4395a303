// Fixed-width fields and records: each rule at its boundaries, as exact strings.
#include "runtime/fixed_fields.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();
constexpr float inf_f = std::numeric_limits<float>::infinity();

TEST(format_integer, widths_and_asterisks) {
  struct integer_case {
    long long value;
    int w;
    const char* expected;
  };
  const integer_case cases[] = {
      {0, 1, "0"},
      {7, 1, "7"},
      {10, 1, "*"},
      {-1, 1, "*"},
      {-1, 2, "-1"},
      {5, 4, "   5"},
      {-5, 4, "  -5"},
      {9999, 4, "9999"},
      {10000, 4, "****"},
      {-999, 4, "-999"},
      {-1000, 4, "****"},
      {std::numeric_limits<long long>::min(), 20, "-9223372036854775808"},
      {std::numeric_limits<long long>::min(), 19, "*******************"},
      {3, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::format_integer(c.value, c.w), c.expected) << c.value << " in " << c.w;
  }
}

struct fixed_case {
  float value;
  int w;
  int d;
  const char* expected;
};

// Expected fields written from the exact binary values of the single values.
const fixed_case fixed_single_cases[] = {
    // exact halves go to the even digit
    {0.125F, 5, 2, " 0.12"},
    {0.375F, 5, 2, " 0.38"},
    {-0.125F, 5, 2, "-0.12"},
    {2.5F, 4, 0, "  2."},
    {3.5F, 4, 0, "  4."},
    {1.5F, 3, 0, " 2."},
    {0.5F, 3, 0, " 0."},
    // the exact binary value decides, not the decimal text of the literal
    {0.045F, 5, 2, " 0.05"},  // 0.0450000018
    {2.675F, 5, 2, " 2.67"},  // 2.67499995
    {1.005F, 5, 2, " 1.00"},  // 1.00499999
    // rounding carries into a new digit
    {9.996F, 5, 2, "10.00"},
    {0.996F, 4, 2, "1.00"},
    {0.996F, 3, 2, "***"},
    // a negative value that rounds to zero has no sign
    {-0.0F, 5, 2, " 0.00"},
    {-0.004F, 5, 2, " 0.00"},
    {-0.005F, 5, 2, " 0.00"},  // -0.00499999989
    {-0.0051F, 5, 2, "-0.01"},
    {-0.001F, 4, 2, "0.00"},  // no sign, so w = d + 2 has room for the 0
    {-0.4F, 3, 0, " 0."},
    // the 0 before the point: w >= d + 2, or d + 3 with a sign
    {0.5F, 3, 2, ".50"},
    {0.5F, 4, 2, "0.50"},
    {0.5F, 5, 2, " 0.50"},
    {-0.5F, 3, 2, "***"},
    {-0.5F, 4, 2, "-.50"},
    {-0.5F, 5, 2, "-0.50"},
    {0.0F, 3, 2, ".00"},
    {1.0F, 3, 2, "***"},
    {0.4F, 2, 0, "0."},
    {0.4F, 1, 0, "."},
    {0.6F, 2, 0, "1."},
    // the report fields: 7 columns with 2 decimals
    {9999.99F, 7, 2, "9999.99"},
    {9999.996F, 7, 2, "*******"},  // rounds to 10000.00
    {10000.0F, 7, 2, "*******"},
    {-999.99F, 7, 2, "-999.99"},
    {-999.996F, 7, 2, "*******"},  // rounds to -1000.00
    {-1000.0F, 7, 2, "*******"},
    // twopoint's setting field, 5 columns with 1 decimal
    {-1.0F, 5, 1, " -1.0"},
    {1.0F, 5, 1, "  1.0"},
    {-99.9F, 5, 1, "-99.9"},
    {-100.0F, 5, 1, "*****"},
    {1000.0F, 5, 1, "*****"},
    // coordinates in 9 and 10 columns with 5 decimals
    {34.0F, 9, 5, " 34.00000"},
    {-118.0F, 10, 5, "-118.00000"},
    {-1000.0F, 10, 5, "**********"},
    // at most 9 significant digits, further positions written as zeros
    {9999.999F, 10, 5, "9999.99902"},        // 9999.9990234375
    {1234.56789F, 10, 5, "1234.56787"},      // 1234.56787109375
    {12345.6789F, 11, 5, "12345.67870"},     // 12345.6787109375
    {123456790528.0F, 20, 5, "  123456791000.00000"},
    {-123456790528.0F, 20, 5, " -123456791000.00000"},
    {0x1p40F, 15, 1, "1099511630000.0"},     // 1099511627776
    {0.1F, 15, 12, " 0.100000001000"},       // 0.100000001490116...
    {0.1F, 12, 10, "0.1000000010"},
    {0x1p-14F, 14, 12, "0.000061035156"},    // 6.103515625E-05 to 12 decimals
    {0x1p-14F, 16, 14, "0.00006103515620"},  // nine digits, the half to even
    {0.0F, 12, 10, "0.0000000000"},
    {1e-30F, 12, 10, "0.0000000000"},
    {std::numeric_limits<float>::max(), 41, 1, "340282347000000000000000000000000000000.0"},
    // not a number and the infinities, from the first column
    {nan_f, 7, 2, "NaN    "},
    {-nan_f, 7, 2, "-NaN   "},
    {inf_f, 7, 2, "Inf    "},
    {-inf_f, 7, 2, "-Inf   "},
    {inf_f, 3, 1, "Inf"},
    {inf_f, 2, 0, "**"},
    {-inf_f, 3, 1, "***"},
    // a field of no columns
    {1.0F, 0, 0, ""},
};

TEST(format_fixed_single, rounding_sign_leading_zero_and_asterisks) {
  for (const auto& c : fixed_single_cases) {
    EXPECT_EQ(rt::format_fixed(c.value, c.w, c.d), c.expected)
        << std::hexfloat << c.value << " in " << c.w << "." << c.d;
  }
}

TEST(format_fixed_double, sixteen_significant_digits) {
  struct double_case {
    double value;
    int w;
    int d;
    const char* expected;
  };
  const double_case cases[] = {
      {0.125, 5, 2, " 0.12"},
      {2.675, 5, 2, " 2.67"},  // 2.67499999999999982...
      {-0.0, 5, 2, " 0.00"},
      {-0.004, 5, 2, " 0.00"},
      {34.5, 9, 5, " 34.50000"},
      {-118.25, 10, 5, "-118.25000"},
      {0.1, 22, 20, "0.10000000000000000000"},  // 0.1000000000000000055...
      {0.3, 22, 20, "0.30000000000000000000"},  // 0.2999999999999999888...
      {static_cast<double>(0.1F), 22, 20, "0.10000000149011610000"},
      {0x1p70, 25, 2, "1180591620717411000000.00"},  // 1180591620717411303424
      {std::numeric_limits<double>::quiet_NaN(), 5, 2, "NaN  "},
      {-std::numeric_limits<double>::infinity(), 5, 2, "-Inf "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::format_fixed(c.value, c.w, c.d), c.expected)
        << std::hexfloat << c.value << " in " << c.w << "." << c.d;
  }
}

// The common fields take a quick path; every value must come out as the exact
// conversion rounds it. The field widths are those of the reports, and the
// values stay below the width's limit, where no 9-digit cap and no leading-zero
// question arises, so the exact text right-aligned is the expected field.
TEST(format_fixed_single, agrees_with_exact_rounding_in_report_fields) {
  struct field {
    int w;
    int d;
  };
  const field fields[] = {{7, 2}, {6, 2}, {5, 1}, {8, 4}, {9, 5}, {10, 5}, {7, 1}};
  std::mt19937 gen(88U);
  for (const auto& f : fields) {
    const float limit = std::pow(10.0F, static_cast<float>(f.w - f.d - 1));
    std::uniform_real_distribution<float> magnitude(0.0F, limit);
    std::uniform_int_distribution<std::uint32_t> scale(0U, 30U);
    for (int i = 0; i < 20000; ++i) {
      // Spread over many binary exponents, down to tiny values.
      const float v = std::ldexp(magnitude(gen), -static_cast<int>(scale(gen)));
      char buf[40];
      const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, f.d);
      std::string exact(buf, res.ptr);
      if (f.d == 0) exact += '.';
      if (exact.size() > static_cast<std::size_t>(f.w)) continue;  // rounded up to the limit
      const std::string expected = std::string(static_cast<std::size_t>(f.w) - exact.size(), ' ') + exact;
      ASSERT_EQ(rt::format_fixed(v, f.w, f.d), expected) << std::hexfloat << v << " in " << f.w << "." << f.d;
    }
  }
}

// The same comparison over every width from 1 to 12, both signs and 0 to 6
// decimals, so that the sign, the leading zero and the asterisks of the quick
// path meet the rule. The expected field is assembled from the exact fixed
// conversion of the magnitude by the rule itself.
TEST(format_fixed_single, agrees_with_the_rule_for_any_width_and_sign) {
  std::mt19937 gen(1913U);
  std::uniform_int_distribution<std::uint32_t> scale(0U, 36U);
  std::bernoulli_distribution negative(0.5);
  for (int d = 0; d <= 6; ++d) {
    // Within this bound a value shows at most 8 digits, so no 9-digit cap applies.
    const float limit = std::pow(10.0F, static_cast<float>(7 - d));
    std::uniform_real_distribution<float> magnitude(0.0F, limit);
    for (int i = 0; i < 4000; ++i) {
      const float a = std::ldexp(magnitude(gen), -static_cast<int>(scale(gen)));
      const float v = negative(gen) ? -a : a;
      char buf[40];
      const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(a), std::chars_format::fixed, d);
      const std::string exact(buf, res.ptr);
      const std::size_t point = exact.find('.');
      const std::string integer = exact.substr(0, point);
      const std::string decimals = point == std::string::npos ? "" : exact.substr(point + 1);
      const bool zero = exact.find_first_not_of("0.") == std::string::npos;
      const bool sign = v < 0.0F && !zero;
      for (int w = 1; w <= 12; ++w) {
        // A zero integer part shows as "0" only where the field has room for it.
        const bool leading_zero = integer != "0" || w >= d + 2 + (sign ? 1 : 0);
        std::string body = sign ? "-" : "";
        if (leading_zero) body += integer;
        body += ".";
        body += decimals;
        const std::string expected = body.size() > static_cast<std::size_t>(w)
                                         ? std::string(static_cast<std::size_t>(w), '*')
                                         : std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
        ASSERT_EQ(rt::format_fixed(v, w, d), expected) << std::hexfloat << v << " in " << w << "." << d;
        ASSERT_EQ(rt::record().fixed(v, w, d).str(), expected) << std::hexfloat << v << " in " << w << "." << d;
      }
    }
  }
}

TEST(format_scientific, digits_exponent_and_asterisks) {
  struct scientific_case {
    float value;
    int w;
    int d;
    const char* expected;
  };
  const scientific_case cases[] = {
      {0.0F, 10, 3, " 0.000E+00"},
      {-0.0F, 10, 3, " 0.000E+00"},
      {12.5F, 10, 3, " 1.250E+01"},
      {-12.5F, 10, 3, "-1.250E+01"},
      {6371.0F, 10, 3, " 6.371E+03"},
      {1234.5F, 10, 3, " 1.234E+03"},  // exact half: to the even digit
      {1235.5F, 10, 3, " 1.236E+03"},
      {9.9996F, 10, 3, " 1.000E+01"},  // carries into the exponent
      {0.1F, 10, 3, " 1.000E-01"},
      {1e-5F, 10, 3, " 1.000E-05"},
      {std::numeric_limits<float>::max(), 10, 3, " 3.403E+38"},
      {std::numeric_limits<float>::denorm_min(), 10, 3, " 1.401E-45"},
      {12.5F, 9, 3, "1.250E+01"},
      {12.5F, 8, 3, "********"},
      {-12.5F, 9, 3, "*********"},
      {3.0F, 6, 0, "3.E+00"},
      {nan_f, 10, 3, "NaN       "},
      {-inf_f, 10, 3, "-Inf      "},
      {inf_f, 2, 3, "**"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::format_scientific(c.value, c.w, c.d), c.expected)
        << std::hexfloat << c.value << " in " << c.w << "." << c.d;
  }
}

TEST(format_text, right_aligned_or_cut) {
  EXPECT_EQ(rt::format_text("ab", 4), "  ab");
  EXPECT_EQ(rt::format_text("abcd", 4), "abcd");
  EXPECT_EQ(rt::format_text("abcdef", 4), "abcd");
  EXPECT_EQ(rt::format_text("", 3), "   ");
  EXPECT_EQ(rt::format_text("ab", 0), "");
}

TEST(record, blanks_are_written_only_before_a_field) {
  EXPECT_EQ(rt::record().blanks(4).integer(1, 4).blanks(1).text("Downtown", 10).blanks(5).str(),
            "       1   Downtown");
  EXPECT_EQ(rt::record().blanks(3).str(), "");
  EXPECT_EQ(rt::record().blanks(2).blanks(3).text("x").str(), "     x");
  // A field's own blanks are written, also at the end of the line.
  EXPECT_EQ(rt::record().text("ab  ").str(), "ab  ");
  EXPECT_EQ(rt::record().text("x").text("", 4).str(), "x    ");
  EXPECT_EQ(rt::record().fixed(nan_f, 7, 2).str(), "NaN    ");
}

// A record reused line after line: each line is what a fresh record gives,
// whatever a longer line before it left in the storage.
TEST(record, a_cleared_record_writes_the_next_line_afresh) {
  rt::record line(16);
  line.blanks(2).text("a long first line").fixed(-12.5F, 9, 3).blanks(3);
  EXPECT_EQ(line.view(), "  a long first line  -12.500");
  line.clear().blanks(1).integer(7, 2);
  EXPECT_EQ(line.view(), "  7");
  EXPECT_EQ(line.str(), "  7");
  line.clear().text("x", 4).blanks(30).fixed(1.0F, 5, 1);
  EXPECT_EQ(line.view(), std::string("   x") + std::string(30, ' ') + "  1.0");
  EXPECT_EQ(line.clear().blanks(5).view(), "");
}

}  // namespace
