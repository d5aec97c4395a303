// Free-form reading: separators, nulls, slash, repeat counts, continuation over
// lines, words after the last value, real and integer syntax, nearest-value
// conversion, signed zero, and the two failure kinds.
//
// Expected bit patterns were worked out independently, by exact rational
// rounding (round to nearest, ties to even) of the decimal value to single or
// double precision.
#include "runtime/list_input.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/failure.hpp"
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

// Values the targets hold before a read, so that a null or a slash shows.
constexpr float k1 = -91.0f;
constexpr float k2 = -92.0f;
constexpr float k3 = -93.0f;

// Runs one internal read of three reals and returns the targets as the read left them: an item
// that was skipped or never reached still shows its k value. The death tests call it too and
// ignore the result, since there the read ends the process.
std::array<float, 3> read3(std::string_view line) {
  std::array<float, 3> v{k1, k2, k3};
  rt::read_list_from_text(line, {&v[0], &v[1], &v[2]});
  return v;
}

// Comparing bit patterns instead of values tells -0 from +0, which == treats as equal, and makes a
// result one unit off in the last place show up in the hexadecimal failure message.
std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// `text` as a regular expression that matches it literally.
std::string literally(std::string_view text) {
  std::string r;
  for (const char c : text) {
    // Letters, digits and these few characters stand for themselves in a regular expression.
    // Anything else becomes a one-character bracket set, so "3.0km" turns into "3[.]0km" and the
    // point cannot match another character. Texts passed in must hold no caret, because "[^]"
    // would start a negated set. The cast is needed because isalnum is undefined for negative char
    // values.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '"' || c == ':' || c == ',') {
      r += c;
    } else {
      r += '[';
      r += c;
      r += ']';
    }
  }
  return r;
}

// One line and the three targets expected after it. A k constant in `expected` means that the
// target must keep its old value; `what` only labels a failure.
struct three_reals_case {
  const char* what;
  std::string_view line;
  std::array<float, 3> expected;
};

// A comma that follows a value merely ends it, and a further comma with nothing in between is a
// null. In "1 12.5,," the first comma ends 12.5 and the second makes item 3 null, so k3 stays.
// Once the third target is settled the rest of the line is not examined, which is why "1 2 3,abc"
// passes although "abc" is no number.
TEST(FreeFormText, ReadsThreeReals) {
  const three_reals_case cases[] = {
      {"blanks", "1 2 3", {1, 2, 3}},
      {"commas", "1,2,3", {1, 2, 3}},
      {"commas with blanks around", "1 , 2 ,3", {1, 2, 3}},
      {"tabs and blanks", "\t1\t\t2 \t 3\t", {1, 2, 3}},
      {"leading blanks", "    1 2 3", {1, 2, 3}},
      {"words after the last value", "1 2 3.0 km", {1, 2, 3}},
      {"anything after the last value", "1 2 3 x>5 !", {1, 2, 3}},
      {"text after a comma", "1 2 3,abc", {1, 2, 3}},
      {"more values than targets", "1 2 3 4 5", {1, 2, 3}},
      {"null between commas", "1,,3", {1, k2, 3}},
      {"null between commas with a blank", "1, ,3", {1, k2, 3}},
      {"two nulls fill the read", "1,,,", {1, k2, k3}},
      {"value then two commas", "1 12.5,,", {1, 12.5f, k3}},
      {"comma before the first value", ",2,3", {k1, 2, 3}},
      {"comma before the first value after blanks", "  ,5 6", {k1, 5, 6}},
      {"two commas before the first value", ",,3", {k1, k2, 3}},
      {"slash after two values", "1 2/", {1, 2, k3}},
      {"slash directly after a value", "1 2/3", {1, 2, k3}},
      {"slash alone", "/", {k1, k2, k3}},
      {"slash after a comma", " 1 , / 3", {1, k2, k3}},
      {"slash after a null", "1,,/ 3", {1, k2, k3}},
      {"repeat fills all", "3*7", {7, 7, 7}},
      {"repeat then value", "2*7 8", {7, 7, 8}},
      {"repeat beyond the targets is cut", "5*7", {7, 7, 7}},
      {"repeat with leading zero", "03*2", {2, 2, 2}},
      {"value then repeat", "1 2*5", {1, 5, 5}},
      {"repeated real with exponent", "2*1.5E1 4", {15, 15, 4}},
      {"repeated nulls then blank", "2* 9", {k1, k2, 9}},
      {"repeated nulls then comma", "2*,9", {k1, k2, 9}},
      {"value then repeated nulls", "1 2*", {1, k2, k3}},
      {"repeated nulls fill the read", "3*", {k1, k2, k3}},
      {"repeated null then slash", "1*/ 5 6", {k1, k2, k3}},
      {"exponent letters E D Q", "1.5E2 -2.5D-1 3Q1", {150, -0.25f, 30}},
      {"exponent letters lower case", "1.5e2 -2.5d-1 3q+1", {150, -0.25f, 30}},
      {"exponent sign without letter", "2.5+2 2.5-2 1+0", {250, 0.025f, 1}},
      {"point first or last", ".5 5. +.5", {0.5f, 5, 0.5f}},
      {"integer forms", "+7 -3 0012", {7, -3, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = read3(c.line);
    // Items are numbered from 1 here, as in the messages of the reader.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(bits(got[i]), bits(c.expected[i])) << "item " << i + 1;
  }
}

// The three reads share their targets, so each one starts from what the previous one stored; the
// order of the blocks matters.
TEST(FreeFormText, MixedTargetTypes) {
  float f = -1;
  double d = -1;
  int n = -1;
  rt::read_list_from_text("1.5 2.25 3", {&f, &d, &n});
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, 2.25);
  EXPECT_EQ(n, 3);

  // One repeated constant converts for each target's own type.
  rt::read_list_from_text("3*2", {&f, &d, &n});
  EXPECT_EQ(f, 2.0f);
  EXPECT_EQ(d, 2.0);
  EXPECT_EQ(n, 2);

  // The blank between the commas is a null, so d must still hold the 2.0 stored by the read
  // before.
  rt::read_list_from_text("0.5, ,-4", {&f, &d, &n});
  EXPECT_EQ(f, 0.5f);
  EXPECT_EQ(d, 2.0);
  EXPECT_EQ(n, -4);
}

// The target starts at -1, which no case expects, so a read that stores nothing fails. The
// zero-padded 12 shows that the value and not the number of digits sets the limit, and the last
// case has a magnitude one larger than the greatest positive int.
TEST(FreeFormText, IntegerTargets) {
  const struct {
    std::string_view line;
    int expected;
  } cases[] = {
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"-0", 0},
      {"0000000000000000000012", 12},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    int n = -1;
    rt::read_list_from_text(c.line, {&n});
    EXPECT_EQ(n, c.expected);
  }
}

// A zero of either sign equals 0.0, so the value check alone would pass with the sign lost;
// signbit is what tests it. "-0+3" is a zero with the exponent 3 written without its letter.
TEST(FreeFormText, NegativeZeroKeepsItsSign) {
  const struct {
    std::string_view line;
    bool negative;
  } cases[] = {
      {"-0", true},   {"-0.0", true}, {"-0.", true},  {"-.0", true},   {"-0e5", true},
      {"-0D0", true}, {"-0+3", true}, {"0", false},   {"+0", false},   {"0.0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    float f = 1;
    rt::read_list_from_text(c.line, {&f});
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(std::signbit(f), c.negative);
  }
  // The same texts go through a double target, since each target type gets its own conversion.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    double d = 1;
    rt::read_list_from_text(c.line, {&d});
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(std::signbit(d), c.negative);
  }
}

// The cases sit on both sides of the rounding limits. Half the smallest subnormal is about
// 7.006E-46, so 7.1e-46 rounds up to it and 7e-46 to zero; the step to infinity lies near
// 3.40282357E38. The two texts with 51 places are exactly 1, although their digits or their power
// of ten alone would leave the single range, so the range may be judged only on the combined
// value.
TEST(FreeFormText, FloatTargetGetsTheNearestSingle) {
  const struct {
    std::string_view line;
    std::uint32_t expected;
  } cases[] = {
      {"0.1", 0x3dcccccdu},
      // Just above the midpoint between 1 and the next single: through double
      // this would round twice and give 1.0 (0x3f800000).
      {"1.00000005960464477539062500001", 0x3f800001u},
      {"123456789012345678", 0x5bdb4da6u},
      {"1.2345678901234567", 0x3f9e0652u},
      {"0.000000000000000000000000000000000000000000000000001e51", 0x3f800000u},
      {"1000000000000000000000000000000000000000000000000000e-51", 0x3f800000u},
      {"3.4028235e38", 0x7f7fffffu},   // rounds down to the largest single
      {"3.40282357e38", 0x7f800000u},  // past the rounding boundary: infinity
      {"1e39", 0x7f800000u},
      {"-1e39", 0xff800000u},
      {"1e99999999999999999999", 0x7f800000u},
      {"1e-45", 0x00000001u},  // smallest subnormal
      {"7.1e-46", 0x00000001u},
      {"7e-46", 0x00000000u},  // below half the smallest subnormal
      {"1e-99999999999999999999", 0x00000000u},
      {"1e-50", 0x00000000u},
      {"-1e-50", 0x80000000u},  // too small: a zero that keeps the sign
      {"0e99999999999", 0x00000000u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    float f = -1;
    rt::read_list_from_text(c.line, {&f});
    // The bits are compared so that "-1e-50" must give a negative zero and not just any zero.
    EXPECT_EQ(bits(f), c.expected);
  }
}

// Includes a subnormal result (1e-320), overflow to infinity and underflow to a zero that keeps
// its sign.
TEST(FreeFormText, DoubleTargetGetsTheNearestDouble) {
  const struct {
    std::string_view line;
    double expected;
  } cases[] = {
      {"1234567.890123456", 0x1.2d687e3df217dp+20},
      {"0.1234567890123456", 0x1.f9add3746f659p-4},
      {"0.1", 0x1.999999999999ap-4},
      {"1e-320", 0x0.00000000007e8p-1022},
      {"1e309", std::numeric_limits<double>::infinity()},
      {"-1D309", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    double d = -1;
    rt::read_list_from_text(c.line, {&d});
    // With == the -0.0 expected for "-1e-400" would also accept +0.0.
    EXPECT_EQ(bits(d), bits(c.expected));
  }
}

// A NaN compares unequal even to itself, so the results are classified with isnan, isinf and
// signbit; the sign is checked for NaN as well.
TEST(FreeFormText, InfinityAndNanWords) {
  const struct {
    std::string_view line;
    bool nan;
    bool negative;
  } cases[] = {
      {"INF", false, false},      {"-inf", false, true}, {"Infinity", false, false},
      {"+INFINITY", false, false}, {"nan", true, false},  {"-NaN", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    float f = 0;
    double d = 0;
    // The word is written twice, so that one read converts it for a float and for a double.
    rt::read_list_from_text(std::string(c.line) + " " + std::string(c.line), {&f, &d});
    EXPECT_EQ(std::isnan(f), c.nan);
    EXPECT_EQ(std::isinf(f), !c.nan);
    EXPECT_EQ(std::signbit(f), c.negative);
    EXPECT_EQ(std::isnan(d), c.nan);
    EXPECT_EQ(std::isinf(d), !c.nan);
    EXPECT_EQ(std::signbit(d), c.negative);
  }
}

// A line that must fail: `item` is the number, from 1, of the item being read at that point, and
// `text` the piece the message quotes. `text` is empty where the input simply ends, as that
// message quotes nothing.
struct bad_case {
  std::string_view line;
  int item;
  std::string_view text;
};

TEST(FreeFormTextDeathTest, ValueThatIsNotARealNumber) {
  const bad_case cases[] = {
      {"abc", 1, "abc"},          {"!", 1, "!"},          {"1 ! comment", 2, "!"},
      {"x>5", 1, "x>5"},          {"1 2 3.0km", 3, "3.0km"}, {"1,2,x", 3, "x"},
      {"lat=34.0", 1, "lat=34.0"}, {"1.5E", 1, "1.5E"},    {"1.0+", 1, "1.0+"},
      {"1.0E+", 1, "1.0E+"},      {".", 1, "."},          {"+", 1, "+"},
      {"-", 1, "-"},              {"1..2", 1, "1..2"},    {"1.2.3", 1, "1.2.3"},
      {"E5", 1, "E5"},            {".E5", 1, ".E5"},      {"1e5.0", 1, "1e5.0"},
      {"--1", 1, "--1"},          {"0x10", 1, "0x10"},    {"infx", 1, "infx"},
      {"nan(1)", 1, "nan(1)"},    {"1 2*abc", 2, "2*abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EXIT(read3(c.line), ::testing::ExitedWithCode(4),
                joined("item ", std::to_string(c.item), ": ", literally(joined("\"", c.text, "\"")),
                       " is not a real number"));
  }
}

TEST(FreeFormTextDeathTest, RepeatCountThatIsNotValid) {
  const bad_case cases[] = {
      {"0*5", 1, "0*5"}, {"*5", 1, "*5"}, {"*", 1, "*"}, {"1 -2*3", 2, "-2*3"}, {"1.5*2", 1, "1.5*2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EXIT(read3(c.line), ::testing::ExitedWithCode(4),
                joined("item ", std::to_string(c.item), ": ", literally(joined("\"", c.text, "\"")),
                       " has no valid repeat count"));
  }
}

TEST(FreeFormTextDeathTest, ValueThatIsNotAnInteger) {
  const struct {
    std::string_view line;
    const char* reason;
  } cases[] = {
      {"3.0", "is not an integer"},
      {"1E3", "is not an integer"},
      {"12a", "is not an integer"},
      {"+", "is not an integer"},
      {"inf", "is not an integer"},
      {"2147483648", "is outside the integer range"},
      {"-2147483649", "is outside the integer range"},
      {"99999999999999999999", "is outside the integer range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    int n = 0;
    EXPECT_EXIT(rt::read_list_from_text(c.line, {&n}), ::testing::ExitedWithCode(4),
                joined("internal line.*item 1: ", literally(joined("\"", c.line, "\"")), " ", c.reason));
  }
  // A repeated constant fails on the first target whose type refuses it.
  float f = 0;
  int n = 0;
  EXPECT_EXIT(rt::read_list_from_text("2*2.5", {&f, &n}), ::testing::ExitedWithCode(4),
              "item 2: " + literally("\"2*2.5\"") + " is not an integer");
}

TEST(FreeFormTextDeathTest, EndOfLineWithValueStillExpected) {
  const bad_case cases[] = {
      {"", 1, ""},   {"   ", 1, ""},  {"\t", 1, ""},     {"1 2", 3, ""},
      {"1,2,", 3, ""}, {"1 2 ,", 3, ""}, {"1,,", 3, ""}, {"2*", 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EXIT(read3(c.line), ::testing::ExitedWithCode(12),
                "internal line.*: the line ends where a value is still expected [(]item " + std::to_string(c.item) +
                    " of 3[)]");
  }
}

// The message of a failure, caught before it ends the run.
struct caught_failure {
  std::string message;
};

std::string failure_message_of(std::string_view line) {
  rt::set_failure_handler([](rt::severity, std::string_view message) { throw caught_failure{std::string(message)}; });
  std::string message = "<no failure>";
  try {
    read3(line);
  } catch (const caught_failure& f) {
    message = f.message;
  }
  rt::set_failure_handler(nullptr);
  return message;
}

// A bad value, and the internal line holding it, are quoted by their first
// forty bytes, with control bytes and bytes above 127 escaped: a 1 MB value
// gives a short message and an escape sequence never reaches the terminal.
TEST(FreeFormText, BadValueIsQuotedShortAndEscaped) {
  const std::string head = "\\x1b[2J" + std::string(36, 'x');
  const struct {
    const char* what;
    std::string line;
    std::string message;
  } cases[] = {
      {"short value as written", "1 2 3.0km", "internal line \"1 2 3.0km\": item 3: \"3.0km\" is not a real number"},
      {"1 MB value with an escape", "\x1b[2J" + std::string(1 << 20, 'x'),
       "internal line \"" + head + "...\": item 1: \"" + head + "...\" is not a real number"},
      {"tabs in the internal line", "1\t2\tx", "internal line \"1\\x092\\x09x\": item 3: \"x\" is not a real number"},
      {"byte above 127 in a short value", "1 \xff", "internal line \"1 \\xff\": item 2: \"\\xff\" is not a real number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string message = failure_message_of(c.line);
    EXPECT_EQ(message, c.message);
    for (const char b : message) {
      EXPECT_TRUE(b >= 0x20 && b < 0x7f) << "byte " << static_cast<int>(static_cast<unsigned char>(b));
    }
  }
}

// Free-form reads from a small file on a unit of its own.
class FreeFormFile : public ::testing::Test {
 protected:
  // The expected messages below spell out "unit 50", so they must change together with this
  // number.
  static constexpr int lun = 50;

  void open(const std::string& bytes) {
    // The test's name is part of the file name, so that different tests do not share a file.
    // Within one test, repeated calls reuse the same path.
    path_ = std::filesystem::temp_directory_path() /
            ("list_input_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the unit opens it. Binary mode keeps the CR LF bytes as given.
    std::ofstream(path_, std::ios::binary) << bytes;
    rt::open_input(lun, path_.string());
  }

  // For the death tests: the values do not matter, only how the read ends.
  void read3_from_unit() {
    float a = 0, b = 0, c = 0;
    rt::read_list(lun, {&a, &b, &c});
  }

  // Reads the line after the last free-form read, to show where that read left the unit. The
  // marker text keeps the end of the file distinct from an empty line.
  std::string next_line() {
    std::string line;
    return rt::read_line(lun, line) ? line : "<end of file>";
  }

  // Closes the unit before its file is removed. The table test below also calls this after every
  // case, so after its last case it runs twice: close_unit then meets a unit already closed, and
  // remove finds no file, which it reports by returning false rather than by throwing.
  void TearDown() override {
    rt::close_unit(lun);
    if (!path_.empty()) std::filesystem::remove(path_);
  }

  std::filesystem::path path_;
};

// A line end counts as a blank between items. In "1,\n2" the comma therefore just ends the 1, in
// "1\n,2" the comma on the new line still does so, and only a second comma, as in "1,\n,3", makes
// a null. When the read is complete, by its last value or by a slash, the remainder of that line
// is dropped.
TEST_F(FreeFormFile, ContinuesOverLinesAndIgnoresTheRestOfTheLastOne) {
  const struct {
    const char* what;
    const char* bytes;
    std::array<float, 3> expected;
    const char* next;
  } cases[] = {
      {"blank lines passed over", "1 2\n\n   \n\t\n3 rest of line\nnext\n", {1, 2, 3}, "next"},
      {"comma at a line end is no null", "1,\n2\n3\nnext\n", {1, 2, 3}, "next"},
      {"null across a line end", "1,\n,3\nnext\n", {1, k2, 3}, "next"},
      {"comma after a value on the line before", "1\n,2\n3\nnext\n", {1, 2, 3}, "next"},
      {"comma first on a later line", "\n,5 6\nnext\n", {k1, 5, 6}, "next"},
      {"repeat then a value on the next line", "2*5\n6 7\nnext\n", {5, 5, 6}, "next"},
      {"slash ends the read and its line", "1 / 2 3\nnext\n", {1, k2, k3}, "next"},
      {"CR LF line ends", "1\r\n2\r\n3 x\r\nnext\r\n", {1, 2, 3}, "next"},
      {"last line without a line end", "1 2 3", {1, 2, 3}, "<end of file>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.bytes);
    std::array<float, 3> v{k1, k2, k3};
    rt::read_list(lun, {&v[0], &v[1], &v[2]});
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(v[i], c.expected[i]) << "item " << i + 1;
    // Fails both when text of the last line is left over and when the read has consumed a line too
    // many.
    EXPECT_EQ(next_line(), c.next);
    // The next case opens the same unit and path again, so both must be released here.
    TearDown();
  }
}

TEST_F(FreeFormFile, EachReadStartsOnTheLineAfterThePreviousRead) {
  // Ten values of a segment spread over two lines, then the next segment on
  // the line that follows, with words after its last value.
  open("1 2 3 4 5\n6 7 8 9 10 11 12\n21 22 23 24 25 26 27 28 29 30 words\n-5\n");
  std::array<float, 10> a{};
  std::array<float, 10> b{};
  // Item 10 is found in the middle of the second line; the 11 and 12 behind it are discarded, so
  // the next read begins at 21.
  rt::read_list(lun, {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9]});
  rt::read_list(lun, {&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9]});
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(a[i], float(i + 1));
    EXPECT_EQ(b[i], float(i + 21));
  }
  int n = 0;
  rt::read_list(lun, {&n});
  EXPECT_EQ(n, -5);
  EXPECT_EQ(next_line(), "<end of file>");
}

// An empty target list still consumes one line, without storing its values: the 9s are passed over
// and n receives 7.
TEST_F(FreeFormFile, ReadWithoutTargetsSkipsOneLine) {
  open("9 9 9\n7\n");
  rt::read_list(lun, {});
  int n = 0;
  rt::read_list(lun, {&n});
  EXPECT_EQ(n, 7);
}

using FreeFormFileDeathTest = FreeFormFile;

TEST_F(FreeFormFileDeathTest, EndOfFileWithValueStillExpected) {
  open("1 2\n\n");
  const std::string name = literally(path_.string());
  EXPECT_EXIT(read3_from_unit(), ::testing::ExitedWithCode(12),
              "end of " + name + " after line 2, where a value is still expected [(]item 3 of 3[)]");
}

TEST_F(FreeFormFileDeathTest, StrayCharacterNamesTheFileAndItem) {
  open("1 2\n3.0km\n");
  const std::string name = literally(path_.string());
  EXPECT_EXIT(read3_from_unit(), ::testing::ExitedWithCode(4),
              "line 2 of " + name + ": item 3: \"3[.]0km\" is not a real number");
}

TEST_F(FreeFormFileDeathTest, ALineLongerThanAReadTakesNamesItsLine) {
  open("1\n" + std::string(rt::max_line_kept + 1, '2') + "\n");
  int n = 0;
  rt::read_list(lun, {&n});
  EXPECT_EXIT(rt::read_list(lun, {&n}), ::testing::ExitedWithCode(4),
              "line 2 of " + literally(path_.string()) + " is longer than 1048576 characters");
}

TEST_F(FreeFormFileDeathTest, ReadWithoutTargetsAtEndOfFile) {
  open("");
  EXPECT_EXIT(rt::read_list(lun, {}), ::testing::ExitedWithCode(12),
              "end of " + literally(path_.string()) + " before its first line, where a line is still expected");
}

TEST(FreeFormConsoleDeathTest, EndOfConsoleInputWithValueStillExpected) {
  EXPECT_EXIT(
      {
        if (!std::freopen("/dev/null", "r", stdin)) std::_Exit(99);
        float f = 0;
        rt::read_list(rt::console_in, {&f});
      },
      ::testing::ExitedWithCode(12),
      "end of console input before its first line, where a value is still expected [(]item 1 of 1[)]");
}

}  // namespace
