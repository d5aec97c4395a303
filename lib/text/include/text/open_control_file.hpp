// The first step of the opening shared by the control-file programs (rupgeom,
// twopoint, neoffs, tracemap): the dialogue and the control file opened.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/control_file_prompt.hpp"
#include "text/opened_file.hpp"

namespace text {

// control_file_prompt with the program's prompt, default name and test, into a
// name of declared length f_ctl_length (a longer answer is cut, then trimmed);
// then get_lun and the control file opened for reading on that unit.
// What the program reads before the results-file name (echoes, skipped lines,
// comment blocks, checks of its own) follows in its main.
[[nodiscard]] opened_file open_control_file(std::string_view prompt, std::string_view default_name,
                                            default_test test, std::size_t f_ctl_length);

}  // namespace text
