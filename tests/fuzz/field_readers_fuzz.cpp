// The field readers rcc, rcf and rci on one line, with the same field number
// and length, checked against what they promise and against each other.
// Input: three header bytes, then the line.
//   byte 0: the field number KPARM, (byte - '0') as a signed byte, modulo 40;
//   byte 1: NCSTR_IN less the line's length, (byte - '0') as a signed byte;
//   byte 2: the declared length of rcc's text buffer, (byte - '0') modulo 64.
// So "3*8" + line asks for field 3 of all of the line into an 8-column buffer
// ('*' - '0' is -6: NCSTR_IN six short of the line).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "runtime/text_buffer.hpp"
#include "text/rc_subs.hpp"

namespace {

constexpr int work_length = 500;  // the longest line the field readers examine
constexpr int unset = -7777;      // an output value no reader gives

int signed_offset(std::uint8_t byte) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(byte - '0')); }

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Column `col` (from 1) of the line as the readers see it: tabs are blanks,
// columns beyond the line are blanks.
char column(std::string_view line, int NCSTR_IN, int col) {
  if (col > static_cast<int>(line.size())) return ' ';
  const char c = line[static_cast<std::size_t>(col - 1)];
  return c == '\t' && col <= NCSTR_IN ? ' ' : c;
}

// rcc: the field's columns and text agree with the line and the buffer.
void check_rcc(std::string_view line, int NCSTR_IN, std::size_t length, const std::string& C, int NC, int ibgn,
               int iend) {
  if (C.size() != length) fuzz::finding("rcc changed the length of its text buffer");
  if (ibgn == unset) return;  // no field, nothing else changes
  const int last = std::min(NCSTR_IN, work_length);
  if (ibgn < 1 || iend > last || ibgn > iend + 1) {
    fuzz::finding("rcc gives columns " + std::to_string(ibgn) + " to " + std::to_string(iend) + " of " +
                  std::to_string(last));
  }
  if (NC != iend - ibgn + 1) fuzz::finding("rcc's NC is not the length of its columns");
  std::string field;
  for (int col = ibgn; col <= iend; ++col) {
    const char c = column(line, NCSTR_IN, col);
    if (c == ' ' || c == ',') fuzz::finding("rcc's field holds a separator");
    field.push_back(c);
  }
  std::string expected = rt::blanks(length);
  rt::assign_text(expected, field);
  if (C != expected) fuzz::finding("rcc's text is not the field's columns");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::start_target();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int KPARM = signed_offset(data[0]) % 40;
  const std::string_view line(reinterpret_cast<const char*>(data + 3), size - 3);
  const int NCSTR_IN = static_cast<int>(line.size()) + signed_offset(data[1]);
  const std::size_t length = static_cast<std::size_t>(static_cast<std::uint8_t>(data[2] - '0') % 64);

  std::string C(length, '#');
  int NC = unset;
  int c_bgn = unset;
  int c_end = unset;
  float F = -12.5f;
  int f_bgn = unset;
  int f_end = unset;
  int f_stat = unset;
  int I = unset;
  int i_bgn = unset;
  int i_end = unset;
  int i_stat = unset;
  try {
    text::rcc(KPARM, line, NCSTR_IN, C, NC, c_bgn, c_end);
    text::rcf(KPARM, line, NCSTR_IN, F, f_bgn, f_end, f_stat);
    text::rci(KPARM, line, NCSTR_IN, I, i_bgn, i_end, i_stat);
  } catch (const fuzz::refusal& r) {
    fuzz::expect_kind(r, {});
  }

  if (NCSTR_IN > work_length) {
    // Only the warning line; every output as it was.
    if (C != std::string(length, '#') || NC != unset || c_bgn != unset || c_end != unset || f_stat != unset ||
        i_stat != unset || !same_bits(F, -12.5f) || I != unset || f_bgn != unset || i_bgn != unset) {
      fuzz::finding("a reader changed an output for a line longer than its work copy");
    }
    return 0;
  }
  check_rcc(line, NCSTR_IN, length, C, NC, c_bgn, c_end);
  const bool found = c_bgn != unset;
  if (!found && NC != 0) fuzz::finding("rcc found no field but NC is not 0");

  // rcf and rci see the same field as rcc; on ISTAT other than 0 nothing but ISTAT changes.
  const auto check_numeric = [&](const char* routine, int istat, int bgn, int end, bool value_kept) {
    const std::string who(routine);
    if (istat < 0 || istat > 3) fuzz::finding(who + " gives ISTAT " + std::to_string(istat));
    if ((istat == 1 || istat == 2) == found) {
      fuzz::finding(who + "'s ISTAT disagrees with rcc on whether there is a field");
    }
    if (istat == 0 && (bgn != c_bgn || end != c_end)) fuzz::finding(who + "'s columns are not rcc's");
    if (istat != 0 && (bgn != unset || end != unset || !value_kept)) {
      fuzz::finding(who + " changed an output with ISTAT " + std::to_string(istat));
    }
  };
  check_numeric("rcf", f_stat, f_bgn, f_end, same_bits(F, -12.5f));
  check_numeric("rci", i_stat, i_bgn, i_end, I == unset);

  // Any integer text is a real text of the same value, at most ten digits, rounded once to single.
  if (i_stat == 0 && (f_stat != 0 || F != static_cast<float>(I))) {
    fuzz::finding("rci reads " + std::to_string(I) + " but rcf does not read the same value");
  }
  return 0;
}
