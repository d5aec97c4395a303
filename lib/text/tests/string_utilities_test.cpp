// get_lun, trim_c and upstr.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/units.hpp"
#include "test_support.hpp"
#include "text/get_lun.hpp"
#include "text/stop_line.hpp"
#include "text/trim_c.hpp"
#include "text/upstr.hpp"

namespace {

using text_test::scratch_dir;

TEST(GetLun, HighestFreeUnitFromNinetyNineDown) {
  int lun = 0;
  text::get_lun(lun);
  EXPECT_EQ(lun, 99);

  scratch_dir dir;
  const std::string name = dir.file("open.txt");
  text_test::write_file(name, "x\n");
  rt::open_input(99, name);
  text_test::unit_guard g99(99);
  text::get_lun(lun);
  EXPECT_EQ(lun, 98);
  // Asking does not reserve: a second call gives the same unit.
  text::get_lun(lun);
  EXPECT_EQ(lun, 98);

  rt::open_input(98, name);
  text_test::unit_guard g98(98);
  text::get_lun(lun);
  EXPECT_EQ(lun, 97);
}

TEST(GetLun, GapBelowOpenUnitsIsFound) {
  scratch_dir dir;
  const std::string name = dir.file("open.txt");
  text_test::write_file(name, "x\n");
  std::vector<std::unique_ptr<text_test::unit_guard>> guards;
  for (int u = 99; u >= 50; --u) {
    if (u == 60) continue;
    rt::open_input(u, name);
    guards.push_back(std::make_unique<text_test::unit_guard>(u));
  }
  int lun = 0;
  text::get_lun(lun);
  EXPECT_EQ(lun, 60);
}

TEST(GetLun, MinusOneWhenAllNinetyUnitsAreConnected) {
  scratch_dir dir;
  const std::string name = dir.file("open.txt");
  text_test::write_file(name, "x\n");
  std::vector<std::unique_ptr<text_test::unit_guard>> guards;
  for (int u = rt::first_file_unit; u <= rt::last_file_unit; ++u) {
    rt::open_input(u, name);
    guards.push_back(std::make_unique<text_test::unit_guard>(u));
  }
  int lun = 0;
  text::get_lun(lun);
  EXPECT_EQ(lun, -1);
}

struct trim_case {
  const char* what;
  std::string in;
  std::string out;
  int nchar;
};

TEST(TrimC, TableOfBuffers) {
  const std::vector<trim_case> cases = {
      {"interior blanks survive", "   ab  c  ", "ab  c     ", 5},
      {"tabs become one blank each", "\tx\ty      ", "x y       ", 3},
      {"two interior tabs, two blanks", "a\t\tb", "a  b", 4},
      {"all blanks", "      ", "      ", 0},
      {"length 0", "", "", 0},
      {"tabs only", "\t\t\t", "   ", 0},
      {"tabs and blanks", " \t \t  ", "      ", 0},
      {"trailing tab is content, then blank", "ab\t  ", "ab   ", 2},
      {"content fills the buffer", "abcdefgh", "abcdefgh", 8},
      {"full buffer with leading blank", " bcdefgh", "bcdefgh ", 7},
      {"one character in the last column", "     z", "z     ", 1},
      {"already trimmed", "ab c  ", "ab c  ", 4},
      {"control characters are content", "\r\x01 ", "\r\x01 ", 2},
      // Long blank padding, ending on and off multiples of eight columns.
      {"station line in a 200-column buffer", "34.1 -118.2 10.0 sta 1" + std::string(178, ' '),
       "34.1 -118.2 10.0 sta 1" + std::string(178, ' '), 22},
      {"content just before sixteen blanks", " ab" + std::string(16, ' '), "ab" + std::string(17, ' '), 2},
      {"content in column 9 of 24", std::string(8, ' ') + "z" + std::string(15, ' '), "z" + std::string(23, ' '), 1},
      {"blank buffer of 200 columns", std::string(200, ' '), std::string(200, ' '), 0},
      {"a tab at the end of long content", std::string(12, 'x') + "\t" + std::string(19, ' '),
       std::string(12, 'x') + std::string(20, ' '), 12},
      {"a tab eight columns before the end", "ab\t" + std::string(7, ' ') + "c" + std::string(9, ' '),
       "ab" + std::string(8, ' ') + "c" + std::string(9, ' '), 11},
      {"leading blanks and a tab after the content", "   ab\t" + std::string(30, ' '), "ab" + std::string(34, ' '), 2},
  };
  for (const auto& c : cases) {
    std::string buf = c.in;
    int nchar = -99;  // never carried into the result
    text::trim_c(buf, nchar);
    EXPECT_EQ(buf, c.out) << c.what;
    EXPECT_EQ(nchar, c.nchar) << c.what;
    EXPECT_EQ(buf.size(), c.in.size()) << c.what;
  }
}

TEST(TrimC, EmptyResultDoesNotDependOnTheCallBefore) {
  std::string buf = "  word  ";
  int nchar = 0;
  text::trim_c(buf, nchar);
  ASSERT_EQ(nchar, 4);
  buf = "\t \t";
  text::trim_c(buf, nchar);
  EXPECT_EQ(nchar, 0);
  EXPECT_EQ(buf, "   ");
}

TEST(Upstr, OnlyAToZChange) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Stop", "STOP"},
      {"y", "Y"},
      {"az", "AZ"},
      {"stop   ", "STOP   "},
      {"09!|{`@[AZ\t", "09!|{`@[AZ\t"},  // neighbours of a-z and A-Z stay
      {"    ", "    "},
      {"", ""},
  };
  for (const auto& [in, out] : cases) {
    std::string text = in;
    text::upstr(text);
    EXPECT_EQ(text, out) << in;
  }
}

TEST(Upstr, BytesAboveOneTwentySevenPassAndTheRestIsUpperCased) {
  // "Zurich" with u-umlaut in UTF-8, an en-dash, and a Latin-1 byte at the end.
  std::string text = "Z\xC3\xBCrich \xE2\x80\x93 west \xFF";
  text::upstr(text);
  EXPECT_EQ(text, "Z\xC3\xBCRICH \xE2\x80\x93 WEST \xFF");
}

}  // namespace

namespace {

TEST(IsStopLine, FirstFourCharactersInAnyLetterCase) {
  struct stop_case {
    const char* trimmed;
    bool stop;
  };
  const stop_case cases[] = {
      {"STOP", true},        {"stop", true},          {"Stop here", true}, {"STOPPED", true},
      {"sToP   ", true},     {"S T O P", false},      {"STO", false},      {"", false},
      {"ST OP", false},      {"!STOP", false},        {"\tSTOP", false},   {"STOP\xe9", true},
  };
  for (const auto& c : cases) EXPECT_EQ(text::is_stop_line(c.trimmed), c.stop) << '"' << c.trimmed << '"';
}

}  // namespace
