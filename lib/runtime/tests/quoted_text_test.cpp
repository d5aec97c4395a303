// Quoting of input in failure messages: the cut after forty bytes and the
// escapes of bytes that are not printable ASCII.
#include "runtime/quoted_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

const std::string forty = "0123456789abcdefghijABCDEFGHIJ+-.,*/ !~?";  // 40 printable bytes

struct quote_case {
  const char* what;
  std::string text;
  std::string quoted;
};

const quote_case quote_cases[] = {
    {"short value as written", "12x", "\"12x\""},
    {"empty value", "", "\"\""},
    {"backslash and quote as written", "a\\x1b\"b", "\"a\\x1b\"b\""},
    {"exactly forty bytes, whole", forty, "\"" + forty + "\""},
    {"forty-one bytes, cut", forty + "Z", "\"" + forty + "...\""},
    {"escape sequence", "\x1b[2J1.5", "\"\\x1b[2J1.5\""},
    {"byte 0xff", "1\xff", "\"1\\xff\""},
    {"byte 0x80", "\x80", "\"\\x80\""},
    {"NUL", "1\0" "2"s, "\"1\\x002\""},
    {"tab", "1\t2", "\"1\\x092\""},
    {"DEL", "\x7f", "\"\\x7f\""},
    {"escapes count as one byte each toward the cut", std::string(41, '\x1b'),
     "\"" + [] {
       std::string s;
       for (int i = 0; i < 40; ++i) s += "\\x1b";
       return s;
     }() + "...\""},
    {"1 MB value", std::string(1 << 20, '7'), "\"" + std::string(40, '7') + "...\""},
};

TEST(QuotedValue, Table) {
  for (const auto& c : quote_cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rt::quoted_value(c.text), c.quoted);
  }
}

}  // namespace
