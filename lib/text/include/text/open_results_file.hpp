// The last step of the opening shared by the control-file programs: the
// results-file name read from the control file, refused when it would lose an
// input, and the results file opened.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/opened_file.hpp"

namespace text {

// In this order:
//  1. the next line of nu_ctl read into a name of declared length f_out_length
//     (a longer line is cut; the end of the file is the end-of-file failure)
//     and trimmed;
//  2. a blank name: blank_name_message on the console, nu_ctl closed, the run
//     ends as a refusal;
//  3. a name that leads to the control file f_ctl (by device and inode, so also
//     through "..", a symbolic or a hard link): " The results file NAME is the
//     control file; QUITTING!" with the trimmed name, nu_ctl closed, the run
//     ends as a refusal and the control file stays as it was;
//  4. a name that leads to the regular file the console input is read from
//     (`program <answers.txt`): " The results file NAME is the console input;
//     QUITTING!", the same refusal, and that file stays as it was;
//  5. get_lun, then the results file opened for writing on that unit (refused
//     untouched while another run writes it: rt::open_output).
[[nodiscard]] opened_file open_results_file(int nu_ctl, std::string_view f_ctl, std::size_t f_out_length,
                                            std::string_view blank_name_message);

}  // namespace text
