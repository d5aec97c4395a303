// The results-file step of the opening, run in a child process whose console
// is a file of answers and a transcript file: the name as the program holds it,
// and every refusal leaving its input byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/failure.hpp"
#include "runtime/units.hpp"
#include "test_support.hpp"
#include "text/get_lun.hpp"
#include "text/open_results_file.hpp"

namespace {

using text_test::scratch_dir;

const std::string blank_message = " The results-file name is blank; QUITTING!";

// In the child: working folder `dir`, console from answers.txt to
// transcript.txt; the control file ctl.txt is open, its first line read as the
// results-file name of declared length `length`. The result goes to the
// transcript as [name] nc.
void run_step(const std::string& dir, std::size_t length) {
  if (::chdir(dir.c_str()) != 0) std::_Exit(90);
  if (!std::freopen("answers.txt", "r", stdin)) std::_Exit(91);
  if (!std::freopen("transcript.txt", "w", stdout)) std::_Exit(92);
  int nu_ctl = 0;
  text::get_lun(nu_ctl);
  rt::open_input(nu_ctl, "ctl.txt");
  const auto [f_out, nc_f_out, nu_out] = text::open_results_file(nu_ctl, "ctl.txt", length, blank_message);
  std::printf("[%s] %d\n", f_out.c_str(), nc_f_out);
  std::fflush(stdout);
  rt::write_line(nu_out, "report");
  rt::stop(f_out.size() == length && nu_out != nu_ctl ? 0 : 93);
}

// The transcript line of an accepted name: "[name, padded to length] nc".
// Built by appending: g++ 12 at -O3 sees a false overlap in "[" + ... + "]".
std::string accepted(const std::string& name, std::size_t length) {
  std::string line = "[";
  line += name;
  line.append(length - name.size(), ' ');
  line += "] ";
  line += std::to_string(name.size());
  line += '\n';
  return line;
}

struct step_case {
  const char* what;
  std::string control;     // ctl.txt
  std::size_t length;      // declared length of the name
  int status;
  std::string transcript;  // console lines
  std::string report;      // the file that receives "report", empty for a refusal
};

TEST(OpenResultsFileDeathTest, NameCutTrimmedOrRefused) {
  const std::vector<step_case> cases = {
      {"blanks around the name are trimmed", "  out.txt   \n", 30, 0, accepted("out.txt", 30),
       "out.txt"},
      {"a line longer than the declared length is cut", "abcdefghijXYZ\n", 10, 0, "[abcdefghij] 10\n",
       "abcdefghij"},
      {"a blank name", "    \n", 30, 1, blank_message + "\n", ""},
      {"the control file by its name", "ctl.txt\n", 30, 1,
       " The results file ctl.txt is the control file; QUITTING!\n", ""},
      {"the control file through ..", "sub/../ctl.txt\n", 30, 1,
       " The results file sub/../ctl.txt is the control file; QUITTING!\n", ""},
      {"the console input by its name", "answers.txt\n", 30, 1,
       " The results file answers.txt is the console input; QUITTING!\n", ""},
      {"the console input through a link", "link.txt\n", 30, 1,
       " The results file link.txt is the console input; QUITTING!\n", ""},
  };
  const std::string answers = "the answers\n";
  for (const auto& c : cases) {
    scratch_dir dir;
    std::filesystem::create_directories(dir.path() / "sub");
    text_test::write_file(dir.file("ctl.txt"), c.control);
    text_test::write_file(dir.file("answers.txt"), answers);
    std::filesystem::create_symlink("answers.txt", dir.path() / "link.txt");
    EXPECT_EXIT(run_step(dir.path().string(), c.length), ::testing::ExitedWithCode(c.status), "") << c.what;
    EXPECT_EQ(text_test::read_file(dir.file("transcript.txt")), c.transcript) << c.what;
    EXPECT_EQ(text_test::read_file(dir.file("ctl.txt")), c.control) << c.what;
    EXPECT_EQ(text_test::read_file(dir.file("answers.txt")), answers) << c.what;
    if (!c.report.empty()) {
      EXPECT_EQ(text_test::read_file(dir.file(c.report)), "report\n") << c.what;
    }
  }
}

TEST(OpenResultsFileDeathTest, EndOfControlFileIsFailureTwelve) {
  scratch_dir dir;
  text_test::write_file(dir.file("ctl.txt"), "");
  text_test::write_file(dir.file("answers.txt"), "");
  EXPECT_EXIT(run_step(dir.path().string(), 30), ::testing::ExitedWithCode(12), "end of ctl.txt");
}

}  // namespace
