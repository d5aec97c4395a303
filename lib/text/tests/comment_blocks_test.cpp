// skip, skipcmnt and write_cmnts2skip on small control-file fixtures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"
#include "test_support.hpp"
#include "text/skip.hpp"
#include "text/skipcmnt.hpp"
#include "text/write_cmnts2skip.hpp"

namespace {

using text_test::scratch_dir;
using text_test::unit_guard;

constexpr int nu = 42;

// The line the caller reads next, or nullopt at the end of the file.
std::optional<std::string> next_line(int lun) {
  std::string line;
  if (!rt::read_line(lun, line)) return std::nullopt;
  return line;
}

std::string padded(std::string text, std::size_t n) {
  text.resize(n, ' ');
  return text;
}

TEST(Skip, CountsEveryLineWhateverItHolds) {
  const std::vector<std::pair<int, std::optional<std::string>>> cases = {
      {-1, "line 1"}, {0, "line 1"}, {1, "line 2"}, {2, "line 3"}, {3, std::nullopt},
  };
  for (const auto& [nlines, next] : cases) {
    rt::open_input(nu, "fixtures/three_lines.txt");
    unit_guard g(nu);
    text::skip(nu, nlines);
    EXPECT_EQ(next_line(nu), next) << "nlines = " << nlines;
  }
}

TEST(SkipDeathTest, EndOfFileBeforeTheLastLineIsFailureTwelve) {
  EXPECT_EXIT(
      {
        rt::open_input(nu, "fixtures/one_line.txt");
        text::skip(nu, 2);
      },
      ::testing::ExitedWithCode(12),
      "end of fixtures/one_line.txt after line 1, where a line is still expected [(]1 of 2 lines to skip passed[)]");
}

struct block_case {
  const char* fixture;
  std::size_t array_size;
  std::size_t element_length;
  std::vector<std::string> stored;  // unpadded; compared padded to element_length
  std::optional<std::string> next;  // what the caller reads after the block
};

std::string long_comment() {
  std::string s = "   ! ";
  for (int i = 0; i < 115; ++i) s.push_back(static_cast<char>('0' + i % 10));
  return s;
}

std::string long_data() {
  std::string s;
  for (int i = 0; i < 120; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

TEST(Skipcmnt, BlocksOfFixtureFiles) {
  const std::vector<block_case> cases = {
      {"block_basic.txt", 500, 200, {"h_min_c label", "! a word", "| another word"}, "3.0 km"},
      {"block_blank_label.txt", 500, 200, {"", "! after a blank label"}, "1.5"},
      {"block_label_then_blank.txt", 500, 200, {"label"}, ""},
      // A number in the first line is the label_line: the item is swallowed.
      {"block_number_label.txt", 500, 200, {"7.5", "! swallowed item above"}, "8.5"},
      // A tab before "!" is passed over like a blank; the data line comes back whole.
      {"block_tab_comment.txt", 500, 200, {"label", "! tabbed comment"}, "\t \tdata"},
      {"block_eof.txt", 500, 200, {"label", "! one", "| two"}, std::nullopt},
      {"empty.txt", 500, 200, {}, std::nullopt},
      // Columns 1 to 80 only, less the leading blanks; the data line is read in full.
      {"block_long_lines.txt", 500, 200, {"label", long_comment().substr(3, 77)}, long_data()},
      // A "!" beyond column 80 leaves a blank buffer: that line is data.
      {"block_late_bang.txt", 500, 200, {"label"}, std::string(85, ' ') + "! beyond column 80"},
      // More lines than the array holds: the whole block is consumed, the first ones kept.
      {"block_many.txt", 3, 200, {"label", "! c1", "! c2"}, "data line"},
      {"block_many.txt", 0, 200, {}, "data line"},
      // Elements shorter than the stored text cut it.
      {"block_many.txt", 10, 3, {"lab", "! c", "! c", "| c", "! c"}, "data line"},
  };
  for (const auto& c : cases) {
    const std::string where = std::string(c.fixture) + ", array of " + std::to_string(c.array_size);
    rt::open_input(nu, std::string("fixtures/") + c.fixture);
    unit_guard g(nu);
    const std::string untouched = padded("untouched", c.element_length);
    std::vector<std::string> comment(c.array_size, untouched);
    int ncomments = -1;
    text::skipcmnt(nu, comment, ncomments);
    ASSERT_EQ(ncomments, static_cast<int>(c.stored.size())) << where;
    for (std::size_t k = 0; k < c.array_size; ++k) {
      const std::string expected = k < c.stored.size() ? padded(c.stored[k], c.element_length) : untouched;
      EXPECT_EQ(comment[k], expected) << where << ", line " << k + 1;
    }
    EXPECT_EQ(next_line(nu), c.next) << where;
  }
}

TEST(Skipcmnt, EachCallStartsANewBlock) {
  rt::open_input(nu, "fixtures/block_basic.txt");
  unit_guard g(nu);
  std::vector<std::string> comment(500, rt::blanks(200));
  int ncomments = 0;
  text::skipcmnt(nu, comment, ncomments);
  ASSERT_EQ(ncomments, 3);
  // The data line "3.0 km" is now the label of the next block, then the end of the file.
  text::skipcmnt(nu, comment, ncomments);
  EXPECT_EQ(ncomments, 1);
  EXPECT_EQ(comment[0], padded("3.0 km", 200));
  text::skipcmnt(nu, comment, ncomments);
  EXPECT_EQ(ncomments, 0);
}

TEST(WriteCmnts2skip, EveryLineEightyCharactersWide) {
  scratch_dir dir;
  const std::string out = dir.file("report.txt");
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(static_cast<char>('0' + i % 10));
  const std::vector<std::string> block = {
      rt::blanks(200),
      padded("label", 200),
      padded("   ! indented", 200),
      padded("\tx\ty", 200),
      padded(hundred, 200),
      padded("not written", 200),
  };
  rt::open_output(nu, out);
  text::write_cmnts2skip(nu, block, 5);
  rt::close_unit(nu);
  const std::string expected = std::string(80, ' ') + "\n" + padded("label", 80) + "\n" +
                               padded("! indented", 80) + "\n" + padded("x y", 80) + "\n" +
                               hundred.substr(0, 80) + "\n";
  EXPECT_EQ(text_test::read_file(out), expected);
}

TEST(WriteCmnts2skip, NoLinesForACountBelowOne) {
  scratch_dir dir;
  const std::vector<std::string> block = {padded("label", 200)};
  for (int count : {0, -3}) {
    const std::string out = dir.file("empty" + std::to_string(-count) + ".txt");
    rt::open_output(nu, out);
    text::write_cmnts2skip(nu, block, count);
    rt::close_unit(nu);
    EXPECT_EQ(text_test::read_file(out), "") << count;
  }
}

TEST(WriteCmnts2skipDeathTest, CountBeyondTheArrayIsOutOfBounds) {
  scratch_dir dir;
  const std::string out = dir.file("report.txt");
  const std::vector<std::string> block = {padded("label", 200), padded("! one", 200)};
  EXPECT_EXIT(
      {
        rt::open_output(nu, out);
        text::write_cmnts2skip(nu, block, 3);
      },
      ::testing::ExitedWithCode(4), "nc_cmnts2skip = 3");
}

}  // namespace
