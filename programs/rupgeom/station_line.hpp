// Reading one station line of the rupgeom station list.
#pragma once

#include <string>

#include "runtime/list_input.hpp"

enum class station_line_status {
  ok,
  // A coordinate that neither reader gave a value (a null value between two
  // commas, a slash before it): the line cannot be measured.
  empty_coordinate,
  // The third number is not a plain number for the field reader, so the column
  // where the station text begins is unknown.
  third_number_unplaced,
};

// buf (in): the trimmed station line; nc_buf (in): its significant length, 1 to 200.
// N_sta, E_sta (out): latitude and longitude in degrees (east positive), or km
//   north and east in cartesian mode; elev_sta (out): elevation, m.
// cstring (out): 60-character buffer: the station text, at most 60 characters
//   taken from the column after the third number, trimmed; nc_cstring (out) its length.
// origin (in): where the line came from, named in a failure message.
// A line without three values for the free-form read ends the run as the
// end-of-file failure, one whose values are not numbers as the stray-character
// failure; the other refusals are returned for the caller to report.
station_line_status read_station_line(const std::string& buf, int nc_buf, const rt::text_origin& origin,
                                      float& N_sta, float& E_sta, float& elev_sta, std::string& cstring,
                                      int& nc_cstring);
