// Trimmed text, in the eight steps of the suite's trimming rule. The steps are
// kept apart (first the blank-only end, then tabs, then both ends) because a
// trailing tab is content for the first scan and a blank after the second.
#include "text/trim_c.hpp"

#include <string>

void trim_c(std::string& cstr, int& nchar) {
  // Positions below are counted from 1, as the buffer's columns are.
  const int len = static_cast<int>(cstr.size());
  auto at = [&cstr](int pos) -> char& { return cstr[static_cast<std::size_t>(pos - 1)]; };

  // 1. Last position that is not a blank; only the blank counts here.
  int nend = len;
  while (nend >= 1 && at(nend) == ' ') --nend;
  if (nend == 0) {
    nchar = 0;
    return;
  }

  // 2. Tabs become blanks; none lies beyond nend.
  for (int i = 1; i <= nend; ++i) {
    if (at(i) == '\t') at(i) = ' ';
  }

  // 3. and 4. Last position that is now non-blank.
  int nchar2 = nend;
  while (nchar2 >= 1 && at(nchar2) == ' ') --nchar2;
  if (nchar2 == 0) {
    nchar = 0;
    return;
  }

  // 5. First non-blank position.
  int nchar1 = 1;
  while (at(nchar1) == ' ') ++nchar1;

  // 6. to 8. Content to column 1 through a temporary, blanks up to nend.
  nchar = nchar2 - nchar1 + 1;
  const std::string content = cstr.substr(static_cast<std::size_t>(nchar1 - 1), static_cast<std::size_t>(nchar));
  cstr.replace(0, static_cast<std::size_t>(nchar), content);
  for (int i = nchar + 1; i <= nend; ++i) at(i) = ' ';
}
