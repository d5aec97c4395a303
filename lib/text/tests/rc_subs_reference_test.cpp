// The field readers against the reference copy of the readers as they were
// before they kept the last line's fields (reference_rc_subs.cpp): random lines
// over a small alphabet, every field number from -1 to beyond the last field,
// in random order and with the three readers mixed, each output compared.
//
// The lines come in one buffer that is refilled in place, often with a line of
// the same length that differs in one character: a reader that recognised a
// line by its address and length would give the old line's fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "reference_rc_subs.hpp"
#include "runtime/units.hpp"
#include "text/rc_subs.hpp"

namespace {

// Every output of the three readers, carried from call to call, so that what
// a call leaves unchanged is compared too.
struct outputs {
  std::string C;
  int NC = -11;
  int c_bgn = -12;
  int c_end = -13;
  float F = -14.5f;
  int f_bgn = -15;
  int f_end = -16;
  int f_stat = -17;
  int I = -18;
  int i_bgn = -19;
  int i_end = -20;
  int i_stat = -21;

  bool operator==(const outputs& o) const {
    return C == o.C && NC == o.NC && c_bgn == o.c_bgn && c_end == o.c_end &&
           std::bit_cast<std::uint32_t>(F) == std::bit_cast<std::uint32_t>(o.F) && f_bgn == o.f_bgn &&
           f_end == o.f_end && f_stat == o.f_stat && I == o.I && i_bgn == o.i_bgn && i_end == o.i_end &&
           i_stat == o.i_stat;
  }
};

std::ostream& operator<<(std::ostream& s, const outputs& o) {
  return s << "C \"" << o.C << "\" NC " << o.NC << " cols " << o.c_bgn << ".." << o.c_end << " | F " << o.F
           << " cols " << o.f_bgn << ".." << o.f_end << " ISTAT " << o.f_stat << " | I " << o.I << " cols "
           << o.i_bgn << ".." << o.i_end << " ISTAT " << o.i_stat;
}

enum class reader { rcc, rcf, rci };

// One reader on both implementations; the console output of each (the
// over-long-line warning) is compared as well.
void call_both(reader which, int KPARM, std::string_view line, int NCSTR_IN, outputs& got, outputs& want) {
  const bool warns = NCSTR_IN > 500;
  if (warns) ::testing::internal::CaptureStdout();
  switch (which) {
    case reader::rcc: text::rcc(KPARM, line, NCSTR_IN, got.C, got.NC, got.c_bgn, got.c_end); break;
    case reader::rcf: text::rcf(KPARM, line, NCSTR_IN, got.F, got.f_bgn, got.f_end, got.f_stat); break;
    case reader::rci: text::rci(KPARM, line, NCSTR_IN, got.I, got.i_bgn, got.i_end, got.i_stat); break;
  }
  const std::string got_console = warns ? (rt::flush_console(), ::testing::internal::GetCapturedStdout()) : "";
  if (warns) ::testing::internal::CaptureStdout();
  switch (which) {
    case reader::rcc: reference::rcc(KPARM, line, NCSTR_IN, want.C, want.NC, want.c_bgn, want.c_end); break;
    case reader::rcf: reference::rcf(KPARM, line, NCSTR_IN, want.F, want.f_bgn, want.f_end, want.f_stat); break;
    case reader::rci: reference::rci(KPARM, line, NCSTR_IN, want.I, want.i_bgn, want.i_end, want.i_stat); break;
  }
  const std::string want_console = warns ? (rt::flush_console(), ::testing::internal::GetCapturedStdout()) : "";
  EXPECT_EQ(got_console, want_console);
}

// The number of fields the reference finds in the line.
int field_count(std::string_view line, int NCSTR_IN) {
  if (NCSTR_IN > 500) return 0;
  for (int k = 1;; ++k) {
    float F = 0.0f;
    int ibgn = 0, iend = 0, ISTAT = 0;
    reference::rcf(k, line, NCSTR_IN, F, ibgn, iend, ISTAT);
    if (ISTAT == 1) return k - 1;
  }
}

TEST(RcSubs, AgreeWithTheReferenceOnRandomLines) {
  std::mt19937 rng(20261231);
  auto below = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  // Blanks and separators weigh more, so that lines have many short fields.
  const std::string alphabet = "0123456789+-..eE    \t\t,,,adnifx>";
  std::string buffer;
  for (int n_line = 0; n_line < 4000; ++n_line) {
    // The next line: a fresh one, or the same length with one character
    // changed (written into the same buffer).
    if (buffer.empty() || below(3) != 0) {
      const std::size_t length = below(10) == 0 ? 480 + below(40) : below(50);
      buffer.resize(length);
      for (char& c : buffer) c = alphabet[below(alphabet.size())];
    } else {
      buffer[below(buffer.size())] = alphabet[below(alphabet.size())];
    }
    const int length = static_cast<int>(buffer.size());
    // NCSTR_IN: mostly the line's length, sometimes shorter or longer (the
    // columns beyond the line are blanks), not positive, or beyond 500.
    const int alternatives[] = {length, length - 1 - static_cast<int>(below(5)), length + 1 + static_cast<int>(below(5)),
                                0, -1, 501, 600};
    const int ncstr = below(2) == 0 ? length : alternatives[below(std::size(alternatives))];
    const int count = field_count(buffer, ncstr);

    outputs got;
    got.C.assign(below(12), '#');
    outputs want = got;
    std::vector<int> fields;
    for (int k = -1; k <= count + 2; ++k) fields.push_back(k);
    std::shuffle(fields.begin(), fields.end(), rng);
    for (const int k : fields) {
      // Now and then the same buffer with another NCSTR_IN.
      const int NCSTR_IN = below(10) == 0 ? alternatives[below(std::size(alternatives))] : ncstr;
      const auto which = static_cast<reader>(below(3));
      call_both(which, k, buffer, NCSTR_IN, got, want);
      ASSERT_EQ(got, want) << "line \"" << buffer << "\" NCSTR_IN " << NCSTR_IN << " field " << k << " reader "
                           << static_cast<int>(which);
    }
  }
}

}  // namespace
