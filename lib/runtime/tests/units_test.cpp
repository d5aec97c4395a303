// Units and files: line reading (LF and CR LF), stepping back, the output_file
// rule, unit connection.
#include "runtime/units.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/text_buffer.hpp"

namespace {

// The current test's name is part of the path, so tests that share the stem "units" still get
// separate files. Each test removes its own file at its end.
std::filesystem::path temp_file(const char* stem) {
  return std::filesystem::temp_directory_path() /
         (std::string(stem) + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// The temporary stream is destroyed at the end of the statement, so the bytes are on file before a
// test opens it. Binary mode keeps CR LF as given.
void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Units, ReadsLfAndCrLfLinesAndALastLineWithoutEnd) {
  const auto p = temp_file("units");
  write_bytes(p, "one\r\ntwo\n\nthree");
  rt::open_input(40, p.string());
  std::string line;
  std::vector<std::string> got;
  while (rt::read_line(40, line)) got.push_back(line);
  rt::close_unit(40);
  EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "", "three"}));
  std::filesystem::remove(p);
}

TEST(Units, StepBackReturnsTheWholeLastLineAgain) {
  const auto p = temp_file("units");
  write_bytes(p, "first\n" + std::string(120, 'x') + "\nthird\n");
  rt::open_input(41, p.string());
  std::string line;
  ASSERT_TRUE(rt::read_line(41, line));
  // The buffer holds 80 of the line's 120 characters, but the read consumes the whole line.
  // Stepping back must therefore give all 120 again, not the 40 that were cut.
  std::string buf = rt::blanks(80);
  ASSERT_TRUE(rt::read_text(41, buf));
  EXPECT_EQ(buf, std::string(80, 'x'));
  rt::step_back(41);
  ASSERT_TRUE(rt::read_line(41, line));
  EXPECT_EQ(line, std::string(120, 'x'));
  ASSERT_TRUE(rt::read_line(41, line));
  EXPECT_EQ(line, "third");
  EXPECT_FALSE(rt::read_line(41, line));
  rt::close_unit(41);
  std::filesystem::remove(p);
}

TEST(Units, OutputFileKeepsNothingOfAnOlderLongerFile) {
  const auto p = temp_file("units");
  // The old content is 33 bytes and the new only 4, so any leftover tail would show in the
  // comparison.
  write_bytes(p, "old line 1\nold line 2\nold line 3\n");
  rt::open_output(42, p.string());
  rt::write_line(42, "new");
  rt::close_unit(42);
  // Read only after close_unit, because written lines may still sit in the stream's buffer until
  // then.
  EXPECT_EQ(read_bytes(p), "new\n");
  std::filesystem::remove(p);
}

TEST(Units, ConnectionFollowsOpenAndClose) {
  const auto p = temp_file("units");
  write_bytes(p, "x\n");
  EXPECT_FALSE(rt::unit_connected(43));
  rt::open_input(43, p.string());
  EXPECT_TRUE(rt::unit_connected(43));
  rt::close_unit(43);
  EXPECT_FALSE(rt::unit_connected(43));
  // The console unit counts as connected without any open.
  EXPECT_TRUE(rt::unit_connected(rt::console_in));
  EXPECT_FALSE(rt::file_exists(""));
  EXPECT_TRUE(rt::file_exists(p.string()));
  std::filesystem::remove(p);
}

TEST(TextBuffer, ReadTextPadsAShortLineAndCutsALongOne) {
  const auto p = temp_file("units");
  write_bytes(p, "ab\nabcdefgh\n");
  rt::open_input(44, p.string());
  // The declared length is 5: "ab" gains three blanks and "abcdefgh" loses "fgh".
  std::string buf = rt::blanks(5);
  ASSERT_TRUE(rt::read_text(44, buf));
  EXPECT_EQ(buf, "ab   ");
  ASSERT_TRUE(rt::read_text(44, buf));
  EXPECT_EQ(buf, "abcde");
  EXPECT_FALSE(rt::read_text(44, buf));
  // A read at the end of the file returns before assigning, so the previous text stays.
  EXPECT_EQ(buf, "abcde");
  rt::close_unit(44);
  std::filesystem::remove(p);
}

}  // namespace
