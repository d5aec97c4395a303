// The one-pass reading of a station line against the general way (free-form
// read, then the field reader), and the refusal of numbers that are not finite.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "runtime/failure.hpp"
#include "station_line.hpp"

namespace {

// A unit that is never connected: the origin is put into words only on a failure.
constexpr int unconnected_unit = 97;

struct read_failed {};

// A failure of the free-form read throws instead of ending the test run.
class StationLine : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::set_failure_handler([](rt::severity, std::string_view) { throw read_failed{}; });
  }
  void TearDown() override { rt::set_failure_handler(nullptr); }
};

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// What the general way makes of a line.
struct general_result {
  bool failed = false;  // the free-form read ended the run
  station_line_status status = station_line_status::ok;
  float v[3] = {0.0F, 0.0F, 0.0F};
  int iend = 0;
};

general_result read_by_fields(const std::string& line) {
  general_result r;
  try {
    r.status = read_station_numbers_by_fields(line, static_cast<int>(line.size()), {"station", 1, unconnected_unit},
                                              r.v[0], r.v[1], r.v[2], r.iend);
  } catch (const read_failed&) {
    r.failed = true;
  }
  return r;
}

// When the one pass decides `line`, it must give what the general way gives.
// Returns whether it decided.
bool quick_agrees(const std::string& line) {
  float q[3] = {0.0F, 0.0F, 0.0F};
  int iend = -1;
  const bool decided = read_station_numbers_quick(line, q[0], q[1], q[2], iend);
  if (!decided) return false;
  const general_result g = read_by_fields(line);
  EXPECT_FALSE(g.failed) << "[" << line << "]";
  if (g.failed) return true;
  EXPECT_EQ(g.status, station_line_status::ok) << "[" << line << "]";
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(bits(q[k]), bits(g.v[k])) << "[" << line << "] number " << k + 1 << ": " << q[k] << " vs " << g.v[k];
  }
  EXPECT_EQ(iend, g.iend) << "[" << line << "]";
  // The field reader's values replace the free-form ones; on these lines both
  // are the nearest single, so the free-form read alone gives them too.
  float f[3] = {0.0F, 0.0F, 0.0F};
  rt::read_list_from_text(line, {&f[0], &f[1], &f[2]});
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(bits(q[k]), bits(f[k])) << "[" << line << "] number " << k + 1 << " (free form): " << f[k];
  }
  return true;
}

TEST_F(StationLine, QuickPathTakesThePlainForms) {
  const struct {
    const char* line;
    float n, e, elev;
    int iend;
  } cases[] = {
      {"34.05000 -118.25000 100.0 station 1", 34.05F, -118.25F, 100.0F, 25},
      {"1 2 3", 1.0F, 2.0F, 3.0F, 5},
      {"  1   2   3   text", 1.0F, 2.0F, 3.0F, 11},
      {"1\t2\t3\ttext", 1.0F, 2.0F, 3.0F, 5},
      {"+.5 5. -0.125 ,comma at the head of the text", 0.5F, 5.0F, -0.125F, 13},
      {"123456789 0.00000001 -9.9999999 nine digits", 123456789.0F, 1e-8F, -9.9999999F, 31},
      {"0.1 0.2 0.3 x>label", 0.1F, 0.2F, 0.3F, 11},
      {"1 2 3 \xc3\xa9t\xc3\xa9", 1.0F, 2.0F, 3.0F, 5},
  };
  for (const auto& c : cases) {
    float n = 0.0F, e = 0.0F, elev = 0.0F;
    int iend = 0;
    ASSERT_TRUE(read_station_numbers_quick(c.line, n, e, elev, iend)) << c.line;
    EXPECT_EQ(bits(n), bits(c.n)) << c.line;
    EXPECT_EQ(bits(e), bits(c.e)) << c.line;
    EXPECT_EQ(bits(elev), bits(c.elev)) << c.line;
    EXPECT_EQ(iend, c.iend) << c.line;
    EXPECT_TRUE(quick_agrees(c.line)) << c.line;
  }
  // The sign of a negative zero survives.
  float n = 0.0F, e = 0.0F, elev = 0.0F;
  int iend = 0;
  ASSERT_TRUE(read_station_numbers_quick("-0 -0.0 +0", n, e, elev, iend));
  EXPECT_TRUE(std::signbit(n) && std::signbit(e) && !std::signbit(elev));
}

TEST_F(StationLine, QuickPathLeavesTheUnusualToTheGeneralWay) {
  for (const char* line : {
           "1e2 2 3",          // exponent
           "1 2 3d0 x",        // exponent on the third
           "1 2 3+1",          // a sign as exponent
           "1,2,3 x",          // commas between
           "1 2 3,x",          // a comma after the third
           "1 , 2 3",          // a comma with blanks around it
           ",1 2 3",           // a null value first
           "2*1 3 x",          // repeat count
           "1 2 3/ x",         // slash after the third
           "1 2 / 3",          // slash
           "1 2",              // fewer than three numbers
           "",                 // nothing
           "1 2 text",         // a word for the third
           "nan 2 3",          // NaN
           "1 inf 3",          // infinity
           "1234567890 2 3",   // ten digits
           "0.000000001 2 3",  // ten digits, leading zeros counted
           "--1 2 3",          // two signs
           "1..2 2 3",         // two points
           "1.2.3 2 3",        // two points apart
           ". 2 3",            // no digit
           "- 2 3",            // a sign alone
           "1 2 3x",           // a letter after the third
           "1 2 3\xc3\xa9",    // a non-ASCII byte after the third
           "\xc3\xa9 1 2 3",   // a non-ASCII byte first
       }) {
    float n = 11.0F, e = 12.0F, elev = 13.0F;
    int iend = 14;
    EXPECT_FALSE(read_station_numbers_quick(line, n, e, elev, iend)) << line;
    // An undecided line leaves the outputs alone.
    EXPECT_EQ(n, 11.0F);
    EXPECT_EQ(e, 12.0F);
    EXPECT_EQ(elev, 13.0F);
    EXPECT_EQ(iend, 14);
  }
}

// Random lines over the characters that matter to either reader: wherever the
// one pass decides, it gives the general way's values (bit for bit), column and
// status, and never decides a line on which the general way fails.
TEST_F(StationLine, QuickPathAgreesWithTheGeneralWayOnRandomLines) {
  std::mt19937 gen(20191220U);
  const std::string alphabet = "0123456789+-.eEd \t,*/anfixS>\xc3";
  std::uniform_int_distribution<std::size_t> any_char(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> small(0, 3);
  std::uniform_int_distribution<int> digit_count(0, 11);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> line_length(0, 24);

  // A number mostly of the plain form, sometimes with a stray character.
  auto number = [&]() {
    std::string t;
    const int sign = small(gen);
    if (sign == 1) t += '-';
    if (sign == 2) t += '+';
    const int n = digit_count(gen);
    std::uniform_int_distribution<int> point_at(-1, n);
    const int point = point_at(gen);
    for (int k = 0; k <= n; ++k) {
      if (k == point) t += '.';
      if (k < n) t += static_cast<char>('0' + digit(gen));
    }
    if (percent(gen) < 15) {
      std::uniform_int_distribution<std::size_t> at(0, t.size());
      t.insert(at(gen), 1, alphabet[any_char(gen)]);
    }
    return t;
  };
  auto separator = [&]() {
    static const char* const separators[] = {" ", "  ", "\t", " \t ", ",", " , ", ",,", " /", "*"};
    return percent(gen) < 80 ? std::string(" ") : std::string(separators[static_cast<std::size_t>(percent(gen)) % 9]);
  };

  int decided = 0;
  constexpr int lines = 200000;
  for (int i = 0; i < lines; ++i) {
    std::string line;
    if (percent(gen) < 25) {
      // Any characters at all.
      const int n = line_length(gen);
      for (int k = 0; k < n; ++k) line += alphabet[any_char(gen)];
    } else {
      if (percent(gen) < 10) line += separator();
      line += number() + separator() + number() + separator() + number();
      if (percent(gen) < 70) line += separator() + "sta" + std::to_string(i);
    }
    if (quick_agrees(line)) ++decided;
    if (::testing::Test::HasFailure()) FAIL() << "first disagreement: [" << line << "]";
  }
  // Most structured lines are plain, so the comparison covers the one pass well.
  EXPECT_GT(decided, lines / 10);
}

TEST_F(StationLine, NumbersThatAreNotFiniteAreRefusedOnBothPaths) {
  const struct {
    const char* line;
    station_line_status status;
  } cases[] = {
      {"nan 2 3 not a number", station_line_status::not_finite},
      {"1 -NaN 3", station_line_status::not_finite},
      {"1 2 nan", station_line_status::not_finite},
      {"inf 2 3", station_line_status::not_finite},
      {"1 -Infinity 3", station_line_status::not_finite},
      {"1e39 2 3 beyond the single range", station_line_status::not_finite},
      {"1,inf,3", station_line_status::not_finite},
      // The field reader cannot place a third number it does not take.
      {"1 2 -Infinity", station_line_status::third_number_unplaced},
      {"1 2 1e39", station_line_status::third_number_unplaced},
      // Still finite.
      {"1e38 2 3", station_line_status::ok},
      {"1 2 3", station_line_status::ok},
  };
  for (const auto& c : cases) {
    const std::string buf = c.line;
    float n = 0.0F, e = 0.0F, elev = 0.0F;
    std::string cstring(60, ' ');
    int nc_cstring = 0;
    EXPECT_EQ(read_station_line(buf, static_cast<int>(buf.size()), {"station", 1, unconnected_unit}, n, e, elev,
                                cstring, nc_cstring),
              c.status)
        << c.line;
  }
}

}  // namespace
