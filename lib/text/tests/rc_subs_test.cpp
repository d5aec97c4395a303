// Field readers: the field walk (separators, labels), the statuses, the
// fixed-width real and integer input, and the over-long-line warning.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "runtime/precision.hpp"
#include "text/rc_subs.hpp"
#include "runtime/units.hpp"

namespace {

// The pieces joined by appending, left to right. (Prepending to a temporary
// std::string, as "a" + s does, makes g++ 12 at -O3 warn wrongly of an
// overlapping copy inside the string.)
template <typename... Piece>
std::string joined(const Piece&... pieces) {
  std::string s;
  (s.append(pieces), ...);
  return s;
}

// Values a call must leave alone when it does not convert.
constexpr float untouched_f = 777.0f;
constexpr int untouched_i = 777;
constexpr int untouched_ibgn = -7;
constexpr int untouched_iend = -8;
const std::string untouched_c = "untouched!";  // C declared 10 long

// Bitwise equality: tells -0 from +0 and shows a value one unit off.
::testing::AssertionResult same_bits(float got, float want) {
  if (std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(want)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << std::hexfloat << got << ", want " << want;
}

int len(const std::string& s) { return static_cast<int>(s.size()); }

// ---------------------------------------------------------------- field walk

struct walk_case {
  std::string line;
  int kparm;
  bool found;
  std::string c;  // value text (found only)
  int ibgn;
  int iend;
  int ncstr = -1;  // -1: the line's own length
};

// The example line: 12.5, blank comma blank, -3, two commas, 7>4, blank, dip>45.
const std::string example = "12.5 , -3,,7>4 dip>45";

const std::vector<walk_case> walk_cases = {
    {example, 1, true, "12.5", 1, 4},
    {example, 2, true, "-3", 8, 9},
    {example, 3, false, "", 0, 0},  // empty between the two commas
    {example, 4, true, "4", 14, 14},
    {example, 5, true, "45", 20, 21},
    {example, 6, false, "", 0, 0},
    // One comma before the first field belongs to the separator.
    {",a", 1, true, "a", 2, 2},
    {" , a", 1, true, "a", 4, 4},
    {",a", 2, false, "", 0, 0},
    // Two commas at the start: field 1 empty, field 2 after them.
    {",,a", 1, false, "", 0, 0},
    {",,a", 2, true, "a", 3, 3},
    {", ,a", 1, false, "", 0, 0},
    {", ,a", 2, true, "a", 4, 4},
    // Each of these is one separator.
    {"a , b", 2, true, "b", 5, 5},
    {"a ,b", 2, true, "b", 4, 4},
    {"a, b", 2, true, "b", 4, 4},
    {"a,b", 2, true, "b", 3, 3},
    {"a   b", 2, true, "b", 5, 5},
    {"a\tb", 2, true, "b", 3, 3},
    {"a\t,\tb", 2, true, "b", 5, 5},
    // Two commas with blanks between enclose one empty field, three commas two.
    {"a, ,b", 2, false, "", 0, 0},
    {"a, ,b", 3, true, "b", 5, 5},
    {"a,,,b", 2, false, "", 0, 0},
    {"a,,,b", 3, false, "", 0, 0},
    {"a,,,b", 4, true, "b", 5, 5},
    // Blanks and commas at the end never make a field.
    {"a b ,", 3, false, "", 0, 0},
    {"a,", 2, false, "", 0, 0},
    {"   word  ", 1, true, "word", 4, 7},
    // field_label: up to and including the first ">".
    {"x>y>z", 1, true, "y>z", 3, 5},
    {"dip>", 1, true, "", 5, 4},
    {"dip> 45", 1, true, "", 5, 4},
    {"dip> 45", 2, true, "45", 6, 7},
    {">7", 1, true, "7", 2, 2},
    // Lines without fields.
    {"", 1, false, "", 0, 0},
    {"   ", 1, false, "", 0, 0},
    {",,,", 1, false, "", 0, 0},
    {" , , ", 2, false, "", 0, 0},
    {"\t \t", 1, false, "", 0, 0},
    {"abc", 1, false, "", 0, 0, 0},
    {"abc", 1, false, "", 0, 0, -5},
    // Only NCSTR_IN columns are examined; beyond the text they are blanks.
    {"abc", 1, true, "ab", 1, 2, 2},
    {"a b", 2, false, "", 0, 0, 2},
    {"abc", 1, true, "abc", 1, 3, 10},
    // A field number below 1 names no field.
    {"a b", 0, false, "", 0, 0},
    {"a b", -1, false, "", 0, 0},
};

TEST(Rcc, FieldWalk) {
  for (const auto& w : walk_cases) {
    const int ncstr = w.ncstr == -1 ? len(w.line) : w.ncstr;
    std::string C = untouched_c;
    int NC = -1;
    int ibgn = untouched_ibgn;
    int iend = untouched_iend;
    text::rcc(w.kparm, w.line, ncstr, C, NC, ibgn, iend);
    const std::string where = "\"" + w.line + "\" field " + std::to_string(w.kparm);
    if (w.found) {
      std::string want = w.c;
      want.resize(10, ' ');
      EXPECT_EQ(C, want) << where;
      EXPECT_EQ(NC, len(w.c)) << where;
      EXPECT_EQ(ibgn, w.ibgn) << where;
      EXPECT_EQ(iend, w.iend) << where;
    } else {
      EXPECT_EQ(NC, 0) << where;
      EXPECT_EQ(C, untouched_c) << where;
      EXPECT_EQ(ibgn, untouched_ibgn) << where;
      EXPECT_EQ(iend, untouched_iend) << where;
    }
  }
}

TEST(Rcc, ShortCKeepsTheFullLength) {
  std::string C(4, '?');
  int NC = 0, ibgn = 0, iend = 0;
  text::rcc(2, "x abcdef y", 10, C, NC, ibgn, iend);
  EXPECT_EQ(C, "abcd");
  EXPECT_EQ(NC, 6);
  EXPECT_EQ(ibgn, 3);
  EXPECT_EQ(iend, 8);
}

TEST(Rcf, StatusesOfTheFieldWalk) {
  struct status_case {
    std::string line;
    int kparm;
    int istat;
    float f;
    int ibgn;
    int iend;
  };
  const std::vector<status_case> cases = {
      {example, 1, 0, 12.5f, 1, 4},
      {example, 2, 0, -3.0f, 8, 9},
      {example, 3, 2, untouched_f, untouched_ibgn, untouched_iend},
      {example, 4, 0, 4.0f, 14, 14},
      {example, 5, 0, 45.0f, 20, 21},
      {example, 6, 1, untouched_f, untouched_ibgn, untouched_iend},
      {"1.5 2.5 3.5,", 4, 1, untouched_f, untouched_ibgn, untouched_iend},
      {",,7", 1, 2, untouched_f, untouched_ibgn, untouched_iend},
      {"", 1, 1, untouched_f, untouched_ibgn, untouched_iend},
      {" , ", 1, 1, untouched_f, untouched_ibgn, untouched_iend},
      // A lone label converts as an empty text: 0.
      {"dip>", 1, 0, 0.0f, 5, 4},
      // A label cannot be separated from its value.
      {"dip> 45", 1, 0, 0.0f, 5, 4},
      // A decimal comma splits the number.
      {"1,5", 1, 0, 1.0f, 1, 1},
      {"1,5", 2, 0, 5.0f, 3, 3},
      {"x>y>z", 1, 3, untouched_f, untouched_ibgn, untouched_iend},
      {"a b", 0, 1, untouched_f, untouched_ibgn, untouched_iend},
  };
  for (const auto& c : cases) {
    float F = untouched_f;
    int ibgn = untouched_ibgn, iend = untouched_iend, ISTAT = -1;
    text::rcf(c.kparm, c.line, len(c.line), F, ibgn, iend, ISTAT);
    const std::string where = "\"" + c.line + "\" field " + std::to_string(c.kparm);
    EXPECT_EQ(ISTAT, c.istat) << where;
    EXPECT_TRUE(same_bits(F, c.f)) << where;
    EXPECT_EQ(ibgn, c.ibgn) << where;
    EXPECT_EQ(iend, c.iend) << where;
  }
}

TEST(Rcf, EarlierResultsStayWhenALaterFieldIsMissing) {
  const std::string line = "1.0 2.0 3.0";
  float F = 0.0f;
  int ibgn = 0, iend = 0, ISTAT = 0;
  text::rcf(3, line, len(line), F, ibgn, iend, ISTAT);
  ASSERT_EQ(ISTAT, 0);
  text::rcf(5, line, len(line), F, ibgn, iend, ISTAT);
  EXPECT_EQ(ISTAT, 1);
  EXPECT_EQ(F, 3.0f);
  EXPECT_EQ(ibgn, 9);
  EXPECT_EQ(iend, 11);
}

TEST(RcSubs, WorkCopyOfFiveHundredColumns) {
  // A field ending in column 500 is returned normally.
  const std::string line500 = std::string(499, ' ') + "7";
  float F = 0.0f;
  int ibgn = 0, iend = 0, ISTAT = -1;
  text::rcf(1, line500, 500, F, ibgn, iend, ISTAT);
  EXPECT_EQ(ISTAT, 0);
  EXPECT_EQ(F, 7.0f);
  EXPECT_EQ(ibgn, 500);
  EXPECT_EQ(iend, 500);
  // Column 501 of a longer text is not looked at.
  const std::string line501 = std::string(495, ' ') + "123456";
  int I = 0;
  text::rci(1, line501, 500, I, ibgn, iend, ISTAT);
  EXPECT_EQ(ISTAT, 0);
  EXPECT_EQ(I, 12345);
  EXPECT_EQ(ibgn, 496);
  EXPECT_EQ(iend, 500);
}

// ------------------------------------------------------- fixed-width real input

struct real_case {
  std::string text;
  int istat;
  float f;  // for ISTAT 3: untouched_f
};

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float flt_max = std::numeric_limits<float>::max();

const std::vector<real_case> real_cases = {
    {"45", 0, 45.0f},  // no implied decimal places
    {"-.5", 0, -0.5f},
    {"0.005", 0, rt::sp(0.005)},
    {"2.5E2", 0, 250.0f},
    {"2.5e2", 0, 250.0f},
    {"2.5D2", 0, 250.0f},
    {"2.5d+2", 0, 250.0f},
    {"2.5Q2", 0, 250.0f},
    {"2.5q2", 0, 250.0f},
    {"2.5+2", 0, 250.0f},
    {"25.-1", 0, 2.5f},
    {"2.5E-1", 0, 0.25f},
    // An exponent without digits counts as 0.
    {"1.5E", 0, 1.5f},
    {"1.5d+", 0, 1.5f},
    {"7+", 0, 7.0f},
    // No significant digit: 0.
    {"+", 0, 0.0f},
    {".", 0, 0.0f},
    {"0.0", 0, 0.0f},
    {"E5", 0, 0.0f},
    {"0E99999999999", 0, 0.0f},
    // Signs and zeros mix freely before the first significant digit.
    {"+0-0012", 0, -12.0f},
    // A "-" gives a negative zero, sign bit set.
    {"-0", 0, -0.0f},
    {"-000", 0, -0.0f},
    {"-0.0E5", 0, -0.0f},
    {"-", 0, -0.0f},
    {"0", 0, 0.0f},
    // Invalid texts.
    {"12abc", 3, untouched_f},
    {"1.2.3", 3, untouched_f},
    {"1E2.5", 3, untouched_f},
    {"1E2-3", 3, untouched_f},
    {"1E+-2", 3, untouched_f},
    {"1.5F2", 3, untouched_f},
    {"abc", 3, untouched_f},
    {"infinity", 3, untouched_f},
    // Single range: the largest single, and just beyond its rounding limit.
    {"3.4028235E38", 0, flt_max},
    {"3.4028236E38", 3, untouched_f},
    {"-3.4028236E38", 3, untouched_f},
    {"1E39", 3, untouched_f},
    {"1E99999999999999", 3, untouched_f},
    {"inf", 0, inf},
    {"+Inf", 0, inf},
    {"-INF", 0, -inf},
    // The whole value text counts: 16 digits keep their magnitude, a long
    // exponent form keeps its exponent, leading zeros beyond column 15 do not cut.
    {"1234567890123456", 0, rt::sp(1.23456789E15)},
    {"-1.234567890E+02", 0, rt::sp(-123.456789)},
    {"0000000000000000045", 0, 45.0f},
    {"12345678901234567890", 0, rt::sp(1.23456789E19)},
    {"0.000000000012345678901", 0, rt::sp(1.23456789E-11)},
    // Only ten significant digits enter the value. 1 + 2^-24 = 1.0000000596...
    // is the midpoint between 1 and the next single: 1.000000060 lies above it,
    // 1.0000000597 would too, but its first ten digits 1.000000059 lie below.
    {"1.000000060", 0, std::nextafter(1.0f, 2.0f)},
    {"1.0000000597", 0, 1.0f},
    // Formed in double, then rounded to single: 2.167005367E19 lies just below
    // the midpoint 19708799 * 2^40 of the singles 9854399 * 2^41 and
    // 9854400 * 2^41, but its nearest double is that midpoint, whose rounding
    // to single goes to the even 9854400 * 2^41.
    {"2.167005367E19", 0, 9854400.0f * 2199023255552.0f},
    // Below the single range: the nearest single, which may be zero.
    {"1E-45", 0, std::numeric_limits<float>::denorm_min()},
    {"1E-46", 0, 0.0f},
    {"-1E-46", 0, -0.0f},
    {"1E-400", 0, 0.0f},
    {"1E-99999999999999", 0, 0.0f},
};

TEST(Rcf, FixedWidthRealInput) {
  for (const auto& c : real_cases) {
    // The field stands after a first one, so its columns are 3 to 2 + length.
    const std::string line = "x " + c.text;
    float F = untouched_f;
    int ibgn = untouched_ibgn, iend = untouched_iend, ISTAT = -1;
    text::rcf(2, line, len(line), F, ibgn, iend, ISTAT);
    EXPECT_EQ(ISTAT, c.istat) << c.text;
    EXPECT_TRUE(same_bits(F, c.f)) << c.text;
    EXPECT_EQ(ibgn, c.istat == 0 ? 3 : untouched_ibgn) << c.text;
    EXPECT_EQ(iend, c.istat == 0 ? 2 + len(c.text) : untouched_iend) << c.text;
  }
}

// The value is the decimal number of the field's (at most ten) digits formed
// in double precision and rounded once to single; decimal exponents near and
// beyond 10^22 on either side, where exact powers of ten end, are all covered.
TEST(Rcf, AgreesWithTheDoubleOfItsDecimalText) {
  std::mt19937 gen(1220U);
  std::uniform_int_distribution<int> digit_count(1, 10);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-60, 60);
  std::uniform_int_distribution<int> form(0, 3);
  for (int i = 0; i < 50000; ++i) {
    const int n = digit_count(gen);
    std::string digits;
    for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + digit(gen));
    std::uniform_int_distribution<int> point_at(0, n);
    const std::size_t point = static_cast<std::size_t>(point_at(gen));
    std::string text = joined(digits.substr(0, point), ".", digits.substr(point));
    const int e = exponent(gen);
    switch (form(gen)) {
      case 0: text = joined(text, "E", std::to_string(e)); break;
      case 1: text = joined(text, e < 0 ? "D" : "d+", std::to_string(e)); break;
      case 2: text = joined("-", text, "e", std::to_string(e)); break;
      default: break;  // no exponent
    }
    // The same number in the syntax of the decimal conversion.
    std::string decimal = text;
    for (char& c : decimal) {
      if (c == 'D' || c == 'd') c = 'e';
    }
    if (const auto plus = decimal.find("e+"); plus != std::string::npos) decimal.erase(plus + 1, 1);
    double magnitude = 0.0;
    const auto r = std::from_chars(decimal.data(), decimal.data() + decimal.size(), magnitude);
    ASSERT_EQ(r.ec, std::errc()) << decimal;
    const float want = rt::sp(magnitude);
    float F = untouched_f;
    int ibgn = 0, iend = 0, ISTAT = -1;
    text::rcf(1, text, len(text), F, ibgn, iend, ISTAT);
    if (std::isinf(want)) {  // beyond the single range
      ASSERT_EQ(ISTAT, 3) << text;
      continue;
    }
    ASSERT_EQ(ISTAT, 0) << text;
    ASSERT_TRUE(same_bits(F, want)) << text;
  }
}

TEST(Rcf, NotANumber) {
  for (const std::string text : {"nan", "NaN", "-NaN", "+nAn"}) {
    float F = untouched_f;
    int ibgn = 0, iend = 0, ISTAT = -1;
    text::rcf(1, text, len(text), F, ibgn, iend, ISTAT);
    EXPECT_EQ(ISTAT, 0) << text;
    EXPECT_TRUE(std::isnan(F)) << text;
    // A "-" sets the sign bit, as for every other value.
    EXPECT_EQ(std::signbit(F), text[0] == '-') << text;
  }
}

// ---------------------------------------------------- fixed-width integer input

TEST(Rci, FixedWidthIntegerInput) {
  struct int_case {
    std::string text;
    int istat;
    int i;
  };
  const std::vector<int_case> cases = {
      {"45", 0, 45},
      {"-45", 0, -45},
      {"+007", 0, 7},
      {"+-0-12", 0, -12},
      {"-0", 0, 0},
      {"-", 0, 0},
      {"2147483647", 0, 2147483647},
      {"-2147483648", 0, -2147483647 - 1},
      {"2147483648", 3, untouched_i},
      {"-2147483649", 3, untouched_i},
      {"99999999999999999999", 3, untouched_i},
      // The whole text counts: eleven zeros and 45 give 45.
      {"0000000000045", 0, 45},
      {"12.0", 3, untouched_i},
      {"1E3", 3, untouched_i},
      {".5", 3, untouched_i},
      {"5-", 3, untouched_i},
      {"1+2", 3, untouched_i},
      {"0x10", 3, untouched_i},
  };
  for (const auto& c : cases) {
    const std::string line = "x " + c.text;
    int I = untouched_i;
    int ibgn = untouched_ibgn, iend = untouched_iend, ISTAT = -1;
    text::rci(2, line, len(line), I, ibgn, iend, ISTAT);
    EXPECT_EQ(ISTAT, c.istat) << c.text;
    EXPECT_EQ(I, c.i) << c.text;
    EXPECT_EQ(ibgn, c.istat == 0 ? 3 : untouched_ibgn) << c.text;
    EXPECT_EQ(iend, c.istat == 0 ? 2 + len(c.text) : untouched_iend) << c.text;
  }
}

TEST(Rci, StatusesAndLabel) {
  struct status_case {
    std::string line;
    int kparm;
    int istat;
    int i;
    int ibgn;
    int iend;
  };
  const std::vector<status_case> cases = {
      {"n>12", 1, 0, 12, 3, 4},
      {"n>", 1, 0, 0, 3, 2},
      {"1,,3", 2, 2, untouched_i, untouched_ibgn, untouched_iend},
      {"1 2", 3, 1, untouched_i, untouched_ibgn, untouched_iend},
  };
  for (const auto& c : cases) {
    int I = untouched_i;
    int ibgn = untouched_ibgn, iend = untouched_iend, ISTAT = -1;
    text::rci(c.kparm, c.line, len(c.line), I, ibgn, iend, ISTAT);
    const std::string where = "\"" + c.line + "\" field " + std::to_string(c.kparm);
    EXPECT_EQ(ISTAT, c.istat) << where;
    EXPECT_EQ(I, c.i) << where;
    EXPECT_EQ(ibgn, c.ibgn) << where;
    EXPECT_EQ(iend, c.iend) << where;
  }
}

// ------------------------------------------------------------ over-long lines

const std::string warning_tail = " WHICH IS GREATER THAN THE DIMENSION OF THE WORK ARRAY; QUITTING!!!!!\n";

TEST(RcSubs, OverLongLineWarnsAndChangesNothing) {
  const std::string line(600, '5');
  struct warn_case {
    int ncstr;
    std::string number;  // as it stands after "NCSTR_IN = " and one more blank
  };
  for (const warn_case& w : {warn_case{501, "  501"}, warn_case{99999, "99999"}, warn_case{123456, "*****"}}) {
    float F = untouched_f;
    int I = untouched_i, NC = untouched_i, ibgn = untouched_ibgn, iend = untouched_iend, ISTAT = untouched_i;
    std::string C = untouched_c;

    ::testing::internal::CaptureStdout();
    text::rcf(1, line, w.ncstr, F, ibgn, iend, ISTAT);
    EXPECT_EQ((rt::flush_console(), ::testing::internal::GetCapturedStdout()),
              "  WARNING: IN RCF, NCSTR_IN =  " + w.number + warning_tail);
    ::testing::internal::CaptureStdout();
    text::rci(1, line, w.ncstr, I, ibgn, iend, ISTAT);
    EXPECT_EQ((rt::flush_console(), ::testing::internal::GetCapturedStdout()),
              "  WARNING: IN RCI, NCSTR_IN =  " + w.number + warning_tail);
    ::testing::internal::CaptureStdout();
    text::rcc(1, line, w.ncstr, C, NC, ibgn, iend);
    EXPECT_EQ((rt::flush_console(), ::testing::internal::GetCapturedStdout()),
              "  WARNING: IN RCC, NCSTR_IN =  " + w.number + warning_tail);

    EXPECT_EQ(F, untouched_f);
    EXPECT_EQ(I, untouched_i);
    EXPECT_EQ(NC, untouched_i);
    EXPECT_EQ(C, untouched_c);
    EXPECT_EQ(ibgn, untouched_ibgn);
    EXPECT_EQ(iend, untouched_iend);
    EXPECT_EQ(ISTAT, untouched_i);
  }
}

TEST(RcSubs, WarningLineLayout) {
  // 30 characters of text, one blank, five columns, 69 characters of text.
  const std::string line(501, '1');
  float F = 0.0f;
  int ibgn = 0, iend = 0, ISTAT = 0;
  ::testing::internal::CaptureStdout();
  text::rcf(1, line, 501, F, ibgn, iend, ISTAT);
  const std::string out = (rt::flush_console(), ::testing::internal::GetCapturedStdout());
  ASSERT_EQ(out.size(), 30u + 1u + 5u + 69u + 1u);
  EXPECT_EQ(out.substr(0, 36), "  WARNING: IN RCF, NCSTR_IN =    501");
}

TEST(TabsRmv, FirstNcharCharactersOnly) {
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"a\tb\t", 2, "a b\t"},
      {"a\tb\t", 4, "a b "},
      {"a\tb\t", 40, "a b "},
      {"\t\t", 0, "\t\t"},
      {"\t\t", -1, "\t\t"},
      {"\x0b\r\t", 3, "\x0b\r "},
  };
  for (const auto& [in, nchar, out] : cases) {
    std::string s = in;
    text::tabs_rmv(s, nchar);
    EXPECT_EQ(s, out) << nchar;
  }
}

}  // namespace
