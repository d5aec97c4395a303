// Reading one station line of the rupgeom station list.
#pragma once

#include <string>
#include <string_view>

#include "runtime/list_input.hpp"

enum class station_line_status {
  ok,
  // A coordinate that neither reader gave a value (a null value between two
  // commas, a slash before it): the line cannot be measured.
  empty_coordinate,
  // The third number is not a plain number for the field reader, so the column
  // where the station text begins is unknown.
  third_number_unplaced,
  // One of the three numbers is a NaN or an infinity, which no distance can use.
  not_finite,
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

// The two ways read_station_line finds the three numbers and iend, the last
// column (from 1) of the third number; the station text begins after it.

// One pass over a line of three plain numbers (an optional sign, then at most
// nine digits with at most one point; blanks or tabs before and between them;
// a blank, a tab or the end of the line after the third). Returns false,
// undecided, for any other line, leaving the outputs as they were; otherwise
// the numbers and iend are those of read_station_numbers_by_fields, which then
// returns ok.
// line (in): the station line, its significant part only.
bool read_station_numbers_quick(std::string_view line, float& N_sta, float& E_sta, float& elev_sta, int& iend);

// Any line: the free-form read of the three numbers, then the field reader for
// the column where the third ends. Arguments as for read_station_line; returns
// ok, empty_coordinate or third_number_unplaced (iend means something only for ok).
station_line_status read_station_numbers_by_fields(const std::string& buf, int nc_buf, const rt::text_origin& origin,
                                                   float& N_sta, float& E_sta, float& elev_sta, int& iend);
