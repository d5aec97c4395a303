// A station line is read twice: in free form for the three numbers (which
// enforces "three values" and "numbers" with the runtime's failures), then
// with the field reader, whose values replace the free-form ones and whose end
// column of the third number tells where the station text begins.
#include "station_line.hpp"

#include <bit>
#include <cstdint>

#include "runtime/list_input.hpp"
#include "runtime/text_buffer.hpp"
#include "text/rc_subs.hpp"
#include "text/trim_c.hpp"

namespace {

// Neither reader can produce this bit pattern (a signalling NaN with a payload
// of its own), so a coordinate still holding it after both reads got no value
// from this line; otherwise it would silently keep the previous station's.
constexpr std::uint32_t unset_bits = 0x7fa5a5a5u;

bool is_unset(float v) { return std::bit_cast<std::uint32_t>(v) == unset_bits; }

}  // namespace

station_line_status read_station_line(const std::string& buf, int nc_buf, float& N_sta, float& E_sta,
                                      float& elev_sta, std::string& cstring, int& nc_cstring) {
  const float unset = std::bit_cast<float>(unset_bits);
  N_sta = unset;
  E_sta = unset;
  elev_sta = unset;
  rt::read_list_from_text(rt::head(buf, nc_buf), {&N_sta, &E_sta, &elev_sta});

  int ibgn = 0;
  int iend = 0;
  int ISTAT = 0;
  // A field that does not convert keeps the free-form value.
  text::rcf(1, buf, nc_buf, N_sta, ibgn, iend, ISTAT);
  text::rcf(2, buf, nc_buf, E_sta, ibgn, iend, ISTAT);
  text::rcf(3, buf, nc_buf, elev_sta, ibgn, iend, ISTAT);
  if (is_unset(N_sta) || is_unset(E_sta) || is_unset(elev_sta)) return station_line_status::empty_coordinate;
  if (ISTAT != 0) return station_line_status::third_number_unplaced;

  // The text begins with whatever separates it from the third number; trimming
  // removes a blank there but not a comma.
  cstring.assign(60, ' ');
  if (iend < nc_buf) {
    rt::assign_text(cstring, std::string_view(buf).substr(static_cast<std::size_t>(iend),
                                                           static_cast<std::size_t>(nc_buf - iend)));
  }
  text::trim_c(cstring, nc_cstring);
  return station_line_status::ok;
}
