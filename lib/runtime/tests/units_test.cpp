// Units and files: line reading (LF and CR LF), stepping back, the output_file
// rule, unit connection.
#include "runtime/units.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "runtime/failure.hpp"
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

TEST(Units, StepBackWorksOnAPipeAndCountsBack) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const std::string text = "label\ndata\nnext\n";
  ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(fds[1]);
  const std::string name = "/dev/fd/" + std::to_string(fds[0]);
  rt::open_input(45, name);
  std::string line;
  ASSERT_TRUE(rt::read_line(45, line));
  ASSERT_TRUE(rt::read_line(45, line));
  EXPECT_EQ(rt::lines_read(45), 2);
  rt::step_back(45);
  rt::step_back(45);  // only the most recent line can be stepped back to
  EXPECT_EQ(rt::lines_read(45), 1);
  std::vector<std::string> got;
  while (rt::read_line(45, line)) got.push_back(line);
  EXPECT_EQ(got, (std::vector<std::string>{"data", "next"}));
  EXPECT_EQ(rt::lines_read(45), 3);
  EXPECT_EQ(rt::line_origin(45), "line 3 of " + name);
  // Stepping back after the end of the file gives the last line again.
  rt::step_back(45);
  ASSERT_TRUE(rt::read_line(45, line));
  EXPECT_EQ(line, "next");
  rt::close_unit(45);
  ::close(fds[0]);
}

TEST(Units, ALongLineKeepsItsFirstPartOnlyAndSaysItWasCut) {
  const std::size_t limit = rt::max_line_kept;
  struct long_line_case {
    const char* what;
    std::string line_end;
    std::size_t length;
    bool cut;
  };
  const long_line_case cases[] = {
      {"at the limit", "\n", limit, false},
      {"at the limit, CR LF", "\r\n", limit, false},
      {"one beyond", "\n", limit + 1, true},
      {"far beyond, no line end", "", 3 * limit, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = temp_file("units");
    write_bytes(p, std::string(c.length, 'y') + c.line_end + "after\n");
    rt::open_input(46, p.string());
    std::string_view line;
    ASSERT_TRUE(rt::read_line(46, line));
    EXPECT_EQ(line.size(), c.length < limit ? c.length : limit);
    EXPECT_EQ(rt::last_line_cut(46), c.cut);
    rt::step_back(46);
    ASSERT_TRUE(rt::read_line(46, line));
    EXPECT_EQ(rt::last_line_cut(46), c.cut);
    // The next read passes over the rest of the long line.
    const bool more = rt::read_line(46, line);
    EXPECT_EQ(more, !c.line_end.empty());
    if (more) {
      EXPECT_EQ(line, "after");
    }
    rt::close_unit(46);
    std::filesystem::remove(p);
  }
}

TEST(Units, AnOutputFileIsCutOnlyWhenItsFirstLineIsWritten) {
  const auto p = temp_file("units");
  write_bytes(p, "precious\n");
  rt::open_output(47, p.string());
  EXPECT_EQ(read_bytes(p), "precious\n");
  rt::abandon_unit(47);
  EXPECT_EQ(read_bytes(p), "precious\n");
  EXPECT_FALSE(rt::unit_connected(47));

  rt::open_output(47, p.string());
  rt::close_unit(47);  // a run that wrote nothing leaves an empty file
  EXPECT_EQ(read_bytes(p), "");
  std::filesystem::remove(p);
}

// However a run ends, a results file ends after the last whole line this run
// wrote: nothing of an older report stays, nothing of a line a failed write cut.
TEST(UnitsDeathTest, AResultsFileEndsOnAWholeLineAtEveryEnd) {
  struct end_case {
    const char* what;
    void (*run)(const std::string& name);
    int status;
    std::string left;  // the file after the run
  };
  const std::string line(39, 'r');  // 40 bytes with its line end
  static std::string the_line;
  the_line = line;
  const end_case cases[] = {
      {"a failure before the first line", [](const std::string& name) {
         rt::open_output(50, name);
         rt::fail(rt::severity::domain, "probe");
       }, 8, ""},
      {"a refusal after two lines", [](const std::string& name) {
         rt::open_output(50, name);
         rt::write_line(50, the_line);
         rt::write_line(50, the_line);
         rt::refuse({" refused"}, {});
       }, 1, line + "\n" + line + "\n"},
      {"a failure after a line, with the line still gathered", [](const std::string& name) {
         rt::open_output(50, name);
         rt::write_line(50, the_line);
         rt::fail(rt::severity::domain, "probe");
       }, 8, line + "\n"},
      {"a file-size limit in the middle of the third line", [](const std::string& name) {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{100, 100};
         if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(99);
         rt::open_output(50, name);
         for (int k = 0; k < 10; ++k) rt::write_line(50, the_line);
         rt::stop(0);
       }, 4, line + "\n" + line + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = temp_file("units");
    write_bytes(p, "an older report, longer than anything this run writes\n" + std::string(300, 'o') + "\n");
    EXPECT_EXIT(c.run(p.string()), ::testing::ExitedWithCode(c.status), "");
    EXPECT_EQ(read_bytes(p), c.left);
    std::filesystem::remove(p);
  }
}

TEST(UnitsDeathTest, AResultsFileInUseByAnotherRunIsRefusedUntouched) {
  const auto p = temp_file("units");
  write_bytes(p, "being written\n");
  // The other run: the lock a run holds on its results file.
  const int other = ::open(p.c_str(), O_WRONLY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  EXPECT_EXIT(
      {
        rt::open_output(51, p.string());
        rt::write_line(51, "second run");
        rt::stop(0);
      },
      ::testing::ExitedWithCode(rt::refusal_status), "");
  EXPECT_EQ(read_bytes(p), "being written\n");
  ::close(other);
  // Once the other run has ended, the file is this run's.
  rt::open_output(51, p.string());
  rt::write_line(51, "second run");
  rt::close_unit(51);
  EXPECT_EQ(read_bytes(p), "second run\n");
  std::filesystem::remove(p);
}

TEST(Units, AReadThatStopsAtTheLimitDoesNotWaitForTheLineEnd) {
  // A pipe whose writer sends digits and never a line end, until the reader
  // closes it: the read returns once it has passed the limit.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const auto old_handler = std::signal(SIGPIPE, SIG_IGN);
  std::thread writer([fd = fds[1]] {
    const std::string digits(4096, '7');
    while (::write(fd, digits.data(), digits.size()) > 0) {
    }
    ::close(fd);
  });
  const std::string name = "/dev/fd/" + std::to_string(fds[0]);
  rt::open_input(53, name);
  std::string_view line;
  ASSERT_TRUE(rt::read_line(53, line));
  EXPECT_TRUE(rt::last_line_cut(53));
  EXPECT_EQ(line.size(), rt::max_line_kept);
  rt::close_unit(53);
  ::close(fds[0]);
  writer.join();
  std::signal(SIGPIPE, old_handler);
}

TEST(UnitsDeathTest, WriteFailuresNameTheFileAndTheReason) {
  EXPECT_EXIT(
      {
        rt::open_output(48, "/dev/full");
        rt::write_line(48, "lost");
        rt::close_unit(48);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(4), "input/output error.*cannot write /dev/full: No space left on device");
  EXPECT_EXIT(
      {
        if (!std::freopen("/dev/full", "w", stdout)) std::_Exit(99);
        rt::write_line(rt::console_out, "lost");
        rt::stop(0);
      },
      ::testing::ExitedWithCode(4), "cannot write to the console: No space left on device");
  EXPECT_EXIT(rt::open_output(48, "no_such_folder/x.out"), ::testing::ExitedWithCode(4),
              "input/output error.*cannot open \"no_such_folder/x.out\" on unit 48 for writing: No such file");
}

}  // namespace
