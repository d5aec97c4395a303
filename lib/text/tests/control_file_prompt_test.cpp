// The control-file dialogue, run in a child process whose console is a file of
// answers and a transcript file, so that no test ever waits on a real console.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_support.hpp"
#include "text/control_file_prompt.hpp"

namespace {

using text_test::scratch_dir;

// No newline at its end: in the transcript the next text, a message or the result, follows on the
// same line.
const std::string prompt = " Enter name of control file (cr=TEST.CTL; CTL-BRK to quit): ";
const std::string missing = " ******* FILE DOES NOT EXIST ******* \n";

struct dialogue {
  text::default_test test;
  std::size_t length;        // declared length of f_ctl
  std::string default_name;
};

const dialogue rupgeom{text::default_test::whole_answer, 60, "rupgeom.ctl"};
const dialogue twopoint{text::default_test::first_four, 100, "twopoint.ctl"};
const dialogue neoffs{text::default_test::first_four, 30, "neoffs.ctl"};
const dialogue tracemap{text::default_test::whole_answer, 300, "tracemap.ctl"};

// In the child: console from `answers`, to `transcript`, working folder `dir`;
// the result is appended to the transcript as [f_ctl] nc_f_ctl.
void run_dialogue(const dialogue& d, const std::string& dir, const std::string& answers,
                  const std::string& transcript) {
  if (::chdir(dir.c_str()) != 0) std::_Exit(90);
  if (!std::freopen(answers.c_str(), "r", stdin)) std::_Exit(91);
  if (!std::freopen(transcript.c_str(), "w", stdout)) std::_Exit(92);
  std::string f_ctl(d.length, '?');
  int nc_f_ctl = -1;
  text::control_file_prompt(prompt, d.default_name, d.test, f_ctl, nc_f_ctl);
  std::printf("[%s] %d\n", f_ctl.c_str(), nc_f_ctl);
  std::fflush(stdout);
  std::_Exit(f_ctl.size() == d.length ? 0 : 93);
}

// The line run_dialogue prints: for "my.ctl" and 60, the name with 54 blanks inside the brackets,
// then 6, the length without padding.
std::string result(const std::string& name, std::size_t length) {
  std::string f = name;
  f.resize(length, ' ');
  return "[" + f + "] " + std::to_string(name.size()) + "\n";
}

struct prompt_case {
  const char* what;
  dialogue d;
  std::vector<std::string> files;  // existing in the working folder
  std::string answers;
  std::string transcript;          // prompts, messages and the result
};

// Exactly 30 characters, the declared length in neoffs, so "EXTRA" is cut off and what remains
// names an existing file.
const std::string name30 = "n23456789012345678901234567890";

TEST(ControlFilePromptDeathTest, Dialogues) {
  const std::vector<prompt_case> cases = {
      {"empty answer, default missing, then a name with blanks around it", rupgeom, {"my.ctl"},
       "\n  my.ctl  \n", prompt + missing + prompt + result("my.ctl", 60)},
      {"empty answer takes the default", rupgeom, {"rupgeom.ctl"}, "\n", prompt + result("rupgeom.ctl", 60)},
      {"a tab is no blank: the trimmed name is empty and does not exist", rupgeom, {"rupgeom.ctl"}, "\t\n\n",
       prompt + missing + prompt + result("rupgeom.ctl", 60)},
      {"four blanks before a name: the default", twopoint, {"twopoint.ctl", "other.ctl"}, "    other.ctl\n",
       prompt + result("twopoint.ctl", 100)},
      {"three blanks before a name: the name", twopoint, {"twopoint.ctl", "other.ctl"}, "   other.ctl\n",
       prompt + result("other.ctl", 100)},
      {"a tab among the first four: the name", neoffs, {"neoffs.ctl", "x.ctl"}, "\t   x.ctl\n",
       prompt + result("x.ctl", 30)},
      {"an answer longer than the buffer is cut", neoffs, {name30}, name30 + "EXTRA\n",
       prompt + result(name30, 30)},
      {"whole-answer test: a name after four blanks is kept", tracemap, {"tracemap.ctl", "far.ctl"},
       "    far.ctl\n", prompt + result("far.ctl", 300)},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so a file made for one case cannot make a name exist in the
    // next.
    scratch_dir dir;
    for (const auto& f : c.files) text_test::write_file(dir.file(f), "control\n");
    const std::string answers = dir.file("answers.txt");
    const std::string transcript = dir.file("transcript.txt");
    text_test::write_file(answers, c.answers);
    // The child process changes its own folder and streams, leaving those of the test runner
    // alone; the empty pattern accepts whatever is on stderr.
    EXPECT_EXIT(run_dialogue(c.d, dir.path().string(), answers, transcript), ::testing::ExitedWithCode(0), "")
        << c.what;
    EXPECT_EQ(text_test::read_file(transcript), c.transcript) << c.what;
  }
}

TEST(ControlFilePromptDeathTest, EndOfConsoleInputIsFailureTwelve) {
  scratch_dir dir;
  const std::string answers = dir.file("answers.txt");
  const std::string transcript = dir.file("transcript.txt");
  text_test::write_file(answers, "missing.ctl\n");
  EXPECT_EXIT(run_dialogue(rupgeom, dir.path().string(), answers, transcript), ::testing::ExitedWithCode(12),
              "end of console input after line 1, where a line is still expected");
  EXPECT_EQ(text_test::read_file(transcript), prompt + missing + prompt);
}

}  // namespace
