// The control-file dialogue shared by rupgeom, twopoint, neoffs and tracemap.
#pragma once

#include <string>
#include <string_view>

namespace text {

// Which part of the answer must be blank for the default name to be taken.
enum class default_test { whole_answer, first_four };

// Asks for the control-file name until a file of that name exists:
// writes `prompt` (cursor left on its line), reads one console line into
// f_ctl (whose declared length is f_ctl.size(): a longer answer is cut);
// takes `default_name` when the tested characters are all blanks (a tab is not
// a blank); trims f_ctl with trim_c (nc_f_ctl); when no file named
// f_ctl(1:nc_f_ctl) exists (an empty name never does), writes
// " ******* FILE DOES NOT EXIST ******* " and asks again.
// The end of the console input is the end-of-file failure.
void control_file_prompt(std::string_view prompt, std::string_view default_name, default_test test,
                         std::string& f_ctl, int& nc_f_ctl);

}  // namespace text
