// The field readers as they were before they kept the last line's fields: each
// call copies the line and walks it from column 1. Kept unchanged (namespace
// apart) as the reference for the comparison test of the readers.
#include "reference_rc_subs.hpp"

#include <span>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "runtime/fixed_fields.hpp"
#include "runtime/precision.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"

namespace reference {

namespace {

void tabs_rmv(std::span<char> string, int nchar) {
  if (nchar <= 0) return;
  const std::size_t n = std::min(static_cast<std::size_t>(nchar), string.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (string[i] == '\t') string[i] = ' ';
  }
}

// Width of the work copy: the longest line a field reader examines.
constexpr int work_length = 500;

enum class field_result { found, no_field, empty_field };

// The work copy lives on the stack: the field readers run three times for
// every station line.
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

// Finds the KPARM-th field of the line (NCSTR_IN at most 500).
// cstr (out): the work copy; value_first (out): first column of the value
// text, after any field_label; field_end (out): i2, the column after the field.
field_result find_field(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, work_copy& cstr, int& value_first,
                        int& field_end) {
  const int ncstr = NCSTR_IN;
  // Only the first ncstr columns are ever looked at (the scans below stop at
  // or before the last significant one), so only they are set.
  if (ncstr > 0) {
    // Columns beyond CSTR_IN itself are blank.
    const auto nwork = static_cast<std::size_t>(ncstr);
    const std::size_t ncopy = std::min(nwork, CSTR_IN.size());
    std::copy_n(CSTR_IN.begin(), ncopy, cstr.begin());
    std::fill(cstr.begin() + static_cast<std::ptrdiff_t>(ncopy), cstr.begin() + static_cast<std::ptrdiff_t>(nwork),
              ' ');
  }
  tabs_rmv(std::span<char>(cstr), ncstr);
  auto at = [&cstr](int col) { return cstr[static_cast<std::size_t>(col - 1)]; };

  // End of the significant part: blanks and commas after it never form a field.
  int N = ncstr;
  while (N >= 1 && (at(N) == ' ' || at(N) == ',')) --N;
  if (N < 1) return field_result::no_field;
  // A field number below 1 names no field.
  if (KPARM < 1) return field_result::no_field;

  // Column N holds neither blank nor comma, and every i2 that starts a further
  // pass holds one of them, so each scan below stops at or before N.
  int i2 = 0;
  char term = ' ';
  int I1 = 0;
  for (int K = 1; K <= KPARM; ++K) {
    I1 = i2 + 1;
    while (at(I1) == ' ') ++I1;
    // After a field ended by a blank (or at the start of the line) one comma
    // belongs to the separator; after a comma, a further comma ends an empty field.
    if (at(I1) == ',' && term == ' ') {
      term = ',';
      ++I1;
      while (at(I1) == ' ') ++I1;
    }
    // The field ends at the first blank or comma from I1 on, or after column N.
    int col = I1;
    while (col <= N && at(col) != ' ' && at(col) != ',') ++col;
    if (col > N && K < KPARM) return field_result::no_field;
    i2 = col;
    // A period, which absorbs no comma, once the field reached the end of the line.
    term = i2 <= N ? at(i2) : '.';
  }

  if (i2 == I1) return field_result::empty_field;
  for (int col = I1; col < i2; ++col) {
    if (at(col) == '>') {
      I1 = col + 1;
      break;
    }
  }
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
bool numeric_field_text(std::string_view routine, int KPARM, std::string_view CSTR_IN, int NCSTR_IN, work_copy& cstr,
                        std::string_view& text, int& I1, int& i2, int& ISTAT) {
  if (line_too_long(routine, NCSTR_IN)) return false;
  ISTAT = 0;
  switch (find_field(KPARM, CSTR_IN, NCSTR_IN, cstr, I1, i2)) {
    case field_result::no_field: ISTAT = 1; return false;
    case field_result::empty_field: ISTAT = 2; return false;
    case field_result::found: break;
  }
  text = std::string_view(cstr.data(), cstr.size())
             .substr(static_cast<std::size_t>(I1 - 1), static_cast<std::size_t>(i2 - I1));
  return true;
}

}  // namespace

void rcc(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, std::string& C, int& NC, int& ibgn, int& iend) {
  if (line_too_long("RCC", NCSTR_IN)) return;
  work_copy cstr;
  int I1 = 0;
  int i2 = 0;
  if (find_field(KPARM, CSTR_IN, NCSTR_IN, cstr, I1, i2) != field_result::found) {
    NC = 0;
    return;
  }
  rt::assign_text(C, std::string_view(cstr.data(), cstr.size()).substr(static_cast<std::size_t>(I1 - 1),
                                                   static_cast<std::size_t>(i2 - I1)));
  NC = i2 - I1;
  ibgn = I1;
  iend = i2 - 1;
}

void rcf(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, float& F, int& ibgn, int& iend, int& ISTAT) {
  work_copy cstr;
  std::string_view text;
  int I1 = 0;
  int i2 = 0;
  if (!numeric_field_text("RCF", KPARM, CSTR_IN, NCSTR_IN, cstr, text, I1, i2, ISTAT)) return;
  if (!convert_real(text, F)) {
    ISTAT = 3;
    return;
  }
  ibgn = I1;
  iend = i2 - 1;
}

void rci(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, int& I, int& ibgn, int& iend, int& ISTAT) {
  work_copy cstr;
  std::string_view text;
  int I1 = 0;
  int i2 = 0;
  if (!numeric_field_text("RCI", KPARM, CSTR_IN, NCSTR_IN, cstr, text, I1, i2, ISTAT)) return;
  if (!convert_integer(text, I)) {
    ISTAT = 3;
    return;
  }
  ibgn = I1;
  iend = i2 - 1;
}

}  // namespace reference
