// Trimmed text, in eight steps (columns counted from 1):
//   1. nend, the last column that is not a blank (a tab is not a blank here);
//      none: the count is 0 and the buffer is left as it is;
//   2. every tab in columns 1 to nend becomes a blank;
//   3. nchar2, the last column of 1 to nend that is still not a blank;
//   4. none (only blanks and tabs): the count is 0, the tabs now blanks;
//   5. first, the first column that is not a blank;
//   6. columns first to nchar2 move to column 1;
//   7. the columns after them, up to nend, become blanks (those beyond nend
//      already are);
//   8. the count is nchar2 - first + 1.
// The steps are kept apart (first the blank-only end, then tabs, then both
// ends) because a trailing tab is content for the first scan and a blank after
// the second: the columns blanked in step 7 reach to nend, past a trailing tab.
//
// The buffers trimmed are mostly blank padding (a 200-column input line holds a
// station line of some 40 characters), so the scans for the last non-blank
// column look at eight columns at a time.
#include "text/trim_c.hpp"

#include <cstdint>
#include <cstring>
#include <string>

namespace text {

namespace {

// Number of leading columns of s[0, n) up to and including its last non-blank
// one (0 when all are blank); only the blank counts here.
std::size_t last_non_blank(const char* s, std::size_t n) {
  constexpr std::uint64_t eight_blanks = 0x2020202020202020ULL;
  while (n >= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, s + n - 8, 8);
    if (word != eight_blanks) break;
    n -= 8;
  }
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}

}  // namespace

void trim_c(std::string& cstr, int& nchar) {
  char* const s = cstr.data();

  // 1. Last column that is not a blank; nend columns up to it.
  const std::size_t nend = last_non_blank(s, cstr.size());
  if (nend == 0) {
    nchar = 0;
    return;
  }

  // 2. Tabs become blanks; none lies beyond nend.
  bool tab_seen = false;
  for (char* t = static_cast<char*>(std::memchr(s, '\t', nend)); t != nullptr;
       t = static_cast<char*>(std::memchr(t + 1, '\t', static_cast<std::size_t>(s + nend - (t + 1))))) {
    *t = ' ';
    tab_seen = true;
  }

  // 3. and 4. Last column that is now non-blank (column nend itself when no
  // tab became a blank).
  const std::size_t nchar2 = tab_seen ? last_non_blank(s, nend) : nend;
  if (nchar2 == 0) {
    nchar = 0;
    return;
  }

  // 5. First non-blank column (counted from 0 here).
  std::size_t first = 0;
  while (s[first] == ' ') ++first;

  // 6. to 8. Content to column 1, blanks from after it up to nend.
  const std::size_t length = nchar2 - first;
  if (first != 0) std::memmove(s, s + first, length);
  std::memset(s + length, ' ', nend - length);
  nchar = static_cast<int>(length);
}

}  // namespace text
