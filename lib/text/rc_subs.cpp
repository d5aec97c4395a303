// Field readers rcc, rcf, rci and their helper tabs_rmv.
//
// Notation: columns are counted from 1 as in the line itself. cstr is the
// 500-column work copy of the kept line (the last line seen); N the last column
// of its significant part; I1 the first column of the field being looked at and
// i2 the column that ended it (a blank, a comma, or N + 1); term the character
// that ended the previous field.
#include "text/rc_subs.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "runtime/fixed_fields.hpp"
#include "runtime/precision.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"

namespace text {

namespace {

// Width of the work copy: the longest line a field reader examines.
constexpr int work_length = 500;

enum class field_result { found, no_field, empty_field };

using work_copy = std::array<char, work_length>;

// Writes the over-long-line warning when NCSTR_IN exceeds the work copy;
// true when the caller must return without changing anything.
bool line_too_long(std::string_view routine, int NCSTR_IN) {
  if (NCSTR_IN <= work_length) return false;
  rt::write_line(rt::console_out, "  WARNING: IN " + std::string(routine) + ", NCSTR_IN = " + " " +
                                      rt::format_integer(NCSTR_IN, 5) +
                                      " WHICH IS GREATER THAN THE DIMENSION OF THE WORK ARRAY; QUITTING!!!!!");
  return true;
}

// The last line the readers saw, with the field boundaries found in it so far.
// A caller reads several fields of one line in turn (angconv seven, rupgeom
// three): each later field resumes the walk where the earlier ones left it
// instead of copying and walking the line again from column 1. The line is
// recognised by its content, not by where it lives: a buffer is refilled with
// the next line of the same length at the same address.
struct kept_line {
  int ncstr = 0;                 // NCSTR_IN of the line (1 to 500; 0: no line kept)
  std::size_t ncopy = 0;         // characters taken from CSTR_IN, min(NCSTR_IN, its size)
  std::array<char, work_length> key{};  // those characters as given, to recognise the line
  work_copy cstr{};              // the work copy: tabs as blanks, blanks beyond CSTR_IN
  int N = 0;                     // last significant column
  int walked = 0;                // fields walked so far
  bool at_end = false;           // field `walked` reached the end of the line: it is the last
  // Field K's first column I1 (label included) and the column i2 that ended it.
  // Each field takes at least one column, so there are at most work_length + 1.
  std::array<int, work_length + 1> first{};
  std::array<int, work_length + 1> stop{};
};

// One per thread, so that readers on different threads do not share a line.
thread_local kept_line kept;

// Makes `kept` hold the line (NCSTR_IN from 1 to 500), keeping what it already
// knows when it holds the same one.
void keep_line(std::string_view CSTR_IN, int ncstr) {
  const std::size_t ncopy = std::min(static_cast<std::size_t>(ncstr), CSTR_IN.size());
  if (kept.ncstr == ncstr && kept.ncopy == ncopy &&
      (ncopy == 0 || std::memcmp(kept.key.data(), CSTR_IN.data(), ncopy) == 0)) {
    return;
  }
  kept.ncstr = ncstr;
  kept.ncopy = ncopy;
  // Only the first ncstr columns are ever looked at (the walk stops at or
  // before the last significant one), so only they are set.
  std::copy_n(CSTR_IN.begin(), ncopy, kept.key.begin());
  for (std::size_t i = 0; i < ncopy; ++i) kept.cstr[i] = CSTR_IN[i] == '\t' ? ' ' : CSTR_IN[i];
  std::fill(kept.cstr.begin() + static_cast<std::ptrdiff_t>(ncopy), kept.cstr.begin() + ncstr, ' ');
  // End of the significant part: blanks and commas after it never form a field.
  auto at = [](int col) { return kept.cstr[static_cast<std::size_t>(col - 1)]; };
  int N = ncstr;
  while (N >= 1 && (at(N) == ' ' || at(N) == ',')) --N;
  kept.N = N;
  kept.walked = 0;
  kept.at_end = N < 1;
}

// Walks the kept line's next field, field walked + 1 (the walk is not at its end).
void walk_next_field() {
  auto at = [](int col) { return kept.cstr[static_cast<std::size_t>(col - 1)]; };
  const int N = kept.N;
  const int K = kept.walked + 1;
  // Column N holds neither blank nor comma, and every i2 that ends a field
  // before the last holds one of them, so each scan below stops at or before N.
  const int previous_end = K == 1 ? 0 : kept.stop[static_cast<std::size_t>(K - 2)];
  // The character that ended the previous field; a blank at the start of the line.
  const char term = K == 1 ? ' ' : at(previous_end);
  int I1 = previous_end + 1;
  while (at(I1) == ' ') ++I1;
  // After a field ended by a blank (or at the start of the line) one comma
  // belongs to the separator; after a comma, a further comma ends an empty field.
  if (at(I1) == ',' && term == ' ') {
    ++I1;
    while (at(I1) == ' ') ++I1;
  }
  // The field ends at the first blank or comma from I1 on, or after column N.
  int col = I1;
  while (col <= N && at(col) != ' ' && at(col) != ',') ++col;
  kept.first[static_cast<std::size_t>(K - 1)] = I1;
  kept.stop[static_cast<std::size_t>(K - 1)] = col;
  kept.walked = K;
  kept.at_end = col > N;
}

// Finds the KPARM-th field of the line (NCSTR_IN at most 500).
// cstr (out): the work copy; value_first (out): first column of the value
// text, after any field_label; field_end (out): i2, the column after the field.
field_result find_field(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, const work_copy*& cstr, int& value_first,
                        int& field_end) {
  // An empty line has no field, nor does a field number below 1.
  if (NCSTR_IN < 1 || KPARM < 1) return field_result::no_field;
  keep_line(CSTR_IN, NCSTR_IN);
  while (kept.walked < KPARM && !kept.at_end) walk_next_field();
  if (kept.walked < KPARM) return field_result::no_field;

  int I1 = kept.first[static_cast<std::size_t>(KPARM - 1)];
  const int i2 = kept.stop[static_cast<std::size_t>(KPARM - 1)];
  if (i2 == I1) return field_result::empty_field;
  for (int col = I1; col < i2; ++col) {
    if (kept.cstr[static_cast<std::size_t>(col - 1)] == '>') {
      I1 = col + 1;
      break;
    }
  }
  cstr = &kept.cstr;
  value_first = I1;
  field_end = i2;
  return field_result::found;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char to_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; }

// The value text without its blanks, which the fixed-width input ignores;
// `storage` holds it when the text has any.
std::string_view without_blanks(std::string_view text, std::string& storage) {
  if (text.find(' ') == std::string_view::npos) return text;
  for (char c : text) {
    if (c != ' ') storage.push_back(c);
  }
  return storage;
}

// Fixed-width real input applied to the whole value text.
// text_in (in): the value text; value (out): set only on success.
// Returns false for an invalid text or a magnitude beyond the single range.
bool convert_real(std::string_view text_in, float& value) {
  std::string storage;
  const std::string_view text = without_blanks(text_in, storage);
  const std::size_t n = text.size();
  std::size_t pos = 0;

  // INF and NAN may follow signs only.
  {
    bool negative = false;
    std::size_t p = 0;
    while (p < n && (text[p] == '+' || text[p] == '-')) {
      if (text[p] == '-') negative = true;
      ++p;
    }
    if (n - p == 3) {
      const std::string word{to_upper(text[p]), to_upper(text[p + 1]), to_upper(text[p + 2])};
      if (word == "INF") {
        value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
      }
      if (word == "NAN") {
        // The sign of a "-" goes into the sign bit here as for every other value.
        value = std::copysign(std::numeric_limits<float>::quiet_NaN(), negative ? -1.0f : 1.0f);
        return true;
      }
    }
  }

  // Leading signs and zeros, in any mixture; any "-" makes the value negative.
  bool negative = false;
  while (pos < n && (text[pos] == '+' || text[pos] == '-' || text[pos] == '0')) {
    if (text[pos] == '-') negative = true;
    ++pos;
  }

  // Mantissa: the value is digits * 10^exp10. Of the significant digits only
  // the first ten are kept; a dropped one before the point still moves the point.
  constexpr std::size_t kept_digits = 10;
  std::array<char, kept_digits> digits{};
  std::size_t digit_count = 0;
  std::uint64_t mantissa = 0;  // the kept digits as an integer, below 10^10
  std::int64_t exp10 = 0;
  bool seen_point = false;
  bool significant = false;
  while (pos < n) {
    const char c = text[pos];
    if (is_digit(c)) {
      if (!significant && c == '0') {
        if (seen_point) --exp10;
      } else {
        significant = true;
        if (digit_count < kept_digits) {
          digits[digit_count++] = c;
          mantissa = mantissa * 10U + static_cast<std::uint64_t>(c - '0');
          if (seen_point) --exp10;
        } else if (!seen_point) {
          ++exp10;
        }
      }
    } else if (c == '.') {
      if (seen_point) return false;
      seen_point = true;
    } else {
      break;
    }
    ++pos;
  }

  // Exponent: a letter E, D or Q with an optional sign, or a sign alone; its
  // digits may be missing (exponent 0) but nothing else may follow.
  std::int64_t exponent = 0;
  if (pos < n) {
    const char c = to_upper(text[pos]);
    bool exponent_negative = false;
    if (c == 'E' || c == 'D' || c == 'Q') {
      ++pos;
      if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
        exponent_negative = text[pos] == '-';
        ++pos;
      }
    } else if (c == '+' || c == '-') {
      exponent_negative = c == '-';
      ++pos;
    } else {
      return false;
    }
    // Saturated: far beyond any exponent that still gives a finite non-zero single.
    constexpr std::int64_t exponent_cap = 1000000;
    for (; pos < n; ++pos) {
      if (!is_digit(text[pos])) return false;
      exponent = std::min<std::int64_t>(exponent * 10 + (text[pos] - '0'), exponent_cap);
    }
    if (exponent_negative) exponent = -exponent;
  }

  if (digit_count == 0) {
    value = negative ? -0.0f : 0.0f;
    return true;
  }

  // At most ten digits: beyond 10^400 nothing is finite, below 10^-400 even a
  // double is zero.
  const std::int64_t total = exp10 + exponent;
  constexpr std::int64_t exponent_limit = 400;
  if (total > exponent_limit) return false;
  double magnitude = 0.0;
  // The digits and the powers of ten up to 10^22 are exact doubles, so one
  // product or quotient of them is the nearest double to the decimal value,
  // as the decimal conversion gives it.
  static constexpr std::array<double, 23> exact_powers_of_ten = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::int64_t exact_limit = 22;
  if (total >= 0 && total <= exact_limit) {
    magnitude = static_cast<double>(mantissa) * exact_powers_of_ten[static_cast<std::size_t>(total)];
  } else if (total < 0 && total >= -exact_limit) {
    magnitude = static_cast<double>(mantissa) / exact_powers_of_ten[static_cast<std::size_t>(-total)];
  } else if (total >= -exponent_limit) {
    const std::string decimal = std::string(digits.data(), digit_count) + "e" + std::to_string(total);
    const std::from_chars_result r = std::from_chars(decimal.data(), decimal.data() + decimal.size(), magnitude);
    if (r.ec == std::errc::result_out_of_range) {
      if (total > 0) return false;
      magnitude = 0.0;
    } else if (r.ec != std::errc()) {
      return false;
    }
  }
  // Formed in double precision, rounded once to single; a tiny value rounds to
  // the nearest single, possibly zero.
  const float single = rt::sp(negative ? -magnitude : magnitude);
  if (std::isinf(single)) return false;
  value = single;
  return true;
}

// Fixed-width integer input applied to the whole value text.
// text_in (in): the value text; value (out): set only on success.
bool convert_integer(std::string_view text_in, int& value) {
  std::string storage;
  const std::string_view text = without_blanks(text_in, storage);
  const std::size_t n = text.size();
  std::size_t pos = 0;
  bool negative = false;
  while (pos < n && (text[pos] == '+' || text[pos] == '-' || text[pos] == '0')) {
    if (text[pos] == '-') negative = true;
    ++pos;
  }
  // Saturated just beyond the 32-bit range, so any longer number is out of range.
  constexpr std::int64_t magnitude_cap = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  for (; pos < n; ++pos) {
    if (!is_digit(text[pos])) return false;
    magnitude = std::min<std::int64_t>(magnitude * 10 + (text[pos] - '0'), magnitude_cap);
  }
  const std::int64_t v = negative ? -magnitude : magnitude;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(v);
  return true;
}

// The part rcf and rci share: the over-long-line check, ISTAT = 0, the field
// walk and, for a field found, its value text (a view into cstr) and columns.
// Returns false when the caller must return at once (ISTAT then says why, or
// the line was too long and nothing changed).
bool numeric_field_text(std::string_view routine, int KPARM, std::string_view CSTR_IN, int NCSTR_IN,
                        std::string_view& text, int& I1, int& i2, int& ISTAT) {
  if (line_too_long(routine, NCSTR_IN)) return false;
  ISTAT = 0;
  const work_copy* cstr = nullptr;
  switch (find_field(KPARM, CSTR_IN, NCSTR_IN, cstr, I1, i2)) {
    case field_result::no_field: ISTAT = 1; return false;
    case field_result::empty_field: ISTAT = 2; return false;
    case field_result::found: break;
  }
  text = std::string_view(cstr->data(), cstr->size())
             .substr(static_cast<std::size_t>(I1 - 1), static_cast<std::size_t>(i2 - I1));
  return true;
}

}  // namespace

void rcc(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, std::string& C, int& NC, int& ibgn, int& iend) {
  if (line_too_long("RCC", NCSTR_IN)) return;
  const work_copy* cstr = nullptr;
  int I1 = 0;
  int i2 = 0;
  if (find_field(KPARM, CSTR_IN, NCSTR_IN, cstr, I1, i2) != field_result::found) {
    NC = 0;
    return;
  }
  rt::assign_text(C, std::string_view(cstr->data(), cstr->size()).substr(static_cast<std::size_t>(I1 - 1),
                                                   static_cast<std::size_t>(i2 - I1)));
  NC = i2 - I1;
  ibgn = I1;
  iend = i2 - 1;
}

void rcf(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, float& F, int& ibgn, int& iend, int& ISTAT) {
  std::string_view text;
  int I1 = 0;
  int i2 = 0;
  if (!numeric_field_text("RCF", KPARM, CSTR_IN, NCSTR_IN, text, I1, i2, ISTAT)) return;
  if (!convert_real(text, F)) {
    ISTAT = 3;
    return;
  }
  ibgn = I1;
  iend = i2 - 1;
}

void rci(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, int& I, int& ibgn, int& iend, int& ISTAT) {
  std::string_view text;
  int I1 = 0;
  int i2 = 0;
  if (!numeric_field_text("RCI", KPARM, CSTR_IN, NCSTR_IN, text, I1, i2, ISTAT)) return;
  if (!convert_integer(text, I)) {
    ISTAT = 3;
    return;
  }
  ibgn = I1;
  iend = i2 - 1;
}

void tabs_rmv(std::string& string, int nchar) { tabs_rmv(std::span<char>(string), nchar); }

void tabs_rmv(std::span<char> string, int nchar) {
  if (nchar <= 0) return;
  const std::size_t n = std::min(static_cast<std::size_t>(nchar), string.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (string[i] == '\t') string[i] = ' ';
  }
}

}  // namespace text
