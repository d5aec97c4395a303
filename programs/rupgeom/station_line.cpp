// A station line is read in one pass when it is three plain numbers, the common
// case; any other line takes the general way, which reads it twice: in free
// form for the three numbers (which enforces "three values" and "numbers" with
// the runtime's failures), then with the field reader, whose values replace the
// free-form ones and whose end column of the third number tells where the
// station text begins.
#include "station_line.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "runtime/list_input.hpp"
#include "runtime/precision.hpp"
#include "runtime/text_buffer.hpp"
#include "text/rc_subs.hpp"
#include "text/trim_c.hpp"

namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits a number of the one pass may have, leading zeros included.
constexpr int max_quick_digits = 9;

// A number of the one pass is d / 10^m with d < 10^9 and m <= 9, and both
// readers give the single nearest to it (ties to even): the free-form read
// converts to single directly, and the field reader, like the one pass, forms
// the quotient of the exact doubles d and 10^m, the nearest double to d / 10^m,
// and rounds that to single. Rounding twice could differ only if that double
// were a midpoint M between two singles while d / 10^m itself is not; but then
// d / 10^m lies at least 1 / d or 2^-25 / 5^m (relative) away from M, far more
// than the 2^-53 by which the double can be off.
constexpr std::array<double, max_quick_digits + 1> powers_of_ten = {1e0, 1e1, 1e2, 1e3, 1e4,
                                                                    1e5, 1e6, 1e7, 1e8, 1e9};

}  // namespace

bool read_station_numbers_quick(std::string_view line, float& N_sta, float& E_sta, float& elev_sta, int& iend) {
  std::array<float, 3> numbers{};
  std::size_t pos = 0;
  const std::size_t n = line.size();
  for (float& number : numbers) {
    while (pos < n && is_blank(line[pos])) ++pos;
    bool negative = false;
    if (pos < n && (line[pos] == '+' || line[pos] == '-')) {
      negative = line[pos] == '-';
      ++pos;
    }
    std::uint64_t d = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (; pos < n; ++pos) {
      const char c = line[pos];
      if (is_digit(c)) {
        d = d * 10U + static_cast<std::uint64_t>(c - '0');
        ++digits;
        if (point) ++decimals;
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
    }
    if (digits == 0 || digits > max_quick_digits) return false;
    // Only a blank or the end of the line ends a plain number here: an
    // exponent, a comma, a slash, a repeat count, a second point or a letter
    // is left to the general way, and so is a line that ends before the third.
    if (pos < n && !is_blank(line[pos])) return false;
    const double magnitude = static_cast<double>(d) / powers_of_ten[static_cast<std::size_t>(decimals)];
    number = rt::sp(negative ? -magnitude : magnitude);
  }
  N_sta = numbers[0];
  E_sta = numbers[1];
  elev_sta = numbers[2];
  iend = static_cast<int>(pos);
  return true;
}

station_line_status read_station_numbers_by_fields(const std::string& buf, int nc_buf, const rt::text_origin& origin,
                                                   float& N_sta, float& E_sta, float& elev_sta, int& iend) {
  const rt::targets_set set = rt::read_list_from_text(rt::head(buf, nc_buf), origin, {&N_sta, &E_sta, &elev_sta});
  // Whether this line gave each coordinate a value; otherwise it would silently
  // keep the previous station's.
  std::array<bool, 3> given{};
  for (std::size_t k = 0; k < given.size(); ++k) given[k] = rt::target_was_set(set, k);

  int ibgn = 0;
  int ISTAT = 0;
  // A field that does not convert keeps the free-form value.
  std::array<float*, 3> coordinates{&N_sta, &E_sta, &elev_sta};
  for (std::size_t k = 0; k < coordinates.size(); ++k) {
    text::rcf(static_cast<int>(k) + 1, buf, nc_buf, *coordinates[k], ibgn, iend, ISTAT);
    if (ISTAT == 0) given[k] = true;
  }
  if (!(given[0] && given[1] && given[2])) return station_line_status::empty_coordinate;
  if (ISTAT != 0) return station_line_status::third_number_unplaced;
  return station_line_status::ok;
}

station_line_status read_station_line(const std::string& buf, int nc_buf, const rt::text_origin& origin,
                                      float& N_sta, float& E_sta, float& elev_sta, std::string& cstring,
                                      int& nc_cstring) {
  int iend = 0;
  if (!read_station_numbers_quick(rt::head(buf, nc_buf), N_sta, E_sta, elev_sta, iend)) {
    const station_line_status status = read_station_numbers_by_fields(buf, nc_buf, origin, N_sta, E_sta, elev_sta, iend);
    if (status != station_line_status::ok) return status;
  }
  if (!(std::isfinite(N_sta) && std::isfinite(E_sta) && std::isfinite(elev_sta))) {
    return station_line_status::not_finite;
  }

  // The text begins with whatever separates it from the third number; trimming
  // removes a blank there but not a comma.
  cstring.assign(cstring.size(), ' ');
  if (iend < nc_buf) {
    rt::assign_text(cstring, std::string_view(buf).substr(static_cast<std::size_t>(iend),
                                                           static_cast<std::size_t>(nc_buf - iend)));
  }
  text::trim_c(cstring, nc_cstring);
  return station_line_status::ok;
}
