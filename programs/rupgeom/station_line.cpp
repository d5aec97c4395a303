// A station line is read twice: in free form for the three numbers (which
// enforces "three values" and "numbers" with the runtime's failures), then
// with the field reader, whose values replace the free-form ones and whose end
// column of the third number tells where the station text begins.
#include "station_line.hpp"

#include <array>
#include <cstddef>

#include "runtime/list_input.hpp"
#include "runtime/text_buffer.hpp"
#include "text/rc_subs.hpp"
#include "text/trim_c.hpp"

station_line_status read_station_line(const std::string& buf, int nc_buf, const rt::text_origin& origin,
                                      float& N_sta, float& E_sta, float& elev_sta, std::string& cstring,
                                      int& nc_cstring) {
  const rt::targets_set set = rt::read_list_from_text(rt::head(buf, nc_buf), origin, {&N_sta, &E_sta, &elev_sta});
  // Whether this line gave each coordinate a value; otherwise it would silently
  // keep the previous station's.
  std::array<bool, 3> given{};
  for (std::size_t k = 0; k < given.size(); ++k) given[k] = rt::target_was_set(set, k);

  int ibgn = 0;
  int iend = 0;
  int ISTAT = 0;
  // A field that does not convert keeps the free-form value.
  std::array<float*, 3> coordinates{&N_sta, &E_sta, &elev_sta};
  for (std::size_t k = 0; k < coordinates.size(); ++k) {
    text::rcf(static_cast<int>(k) + 1, buf, nc_buf, *coordinates[k], ibgn, iend, ISTAT);
    if (ISTAT == 0) given[k] = true;
  }
  if (!(given[0] && given[1] && given[2])) return station_line_status::empty_coordinate;
  if (ISTAT != 0) return station_line_status::third_number_unplaced;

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
