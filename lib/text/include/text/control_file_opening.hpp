// The opening shared by the control-file programs (rupgeom, twopoint, neoffs,
// tracemap): the control-file dialogue, the control file opened, the results-
// file name read from it, refused when blank or when it names the control
// file itself, and the results file opened.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "text/control_file_prompt.hpp"

namespace text {

// What differs from program to program.
struct control_file_opening {
  std::string_view prompt;        // the dialogue's prompt
  std::string_view default_name;  // taken for a blank answer
  default_test test;              // which part of the answer must be blank
  std::size_t f_ctl_length;       // declared length of the control-file name
  std::size_t f_out_length;       // declared length of the results-file name
  // The console line for a blank results-file name.
  std::string_view blank_name_message;
};

// Runs the opening, in this order:
//  1. control_file_prompt with the program's prompt, default and test into
//     f_ctl (declared length f_ctl_length, trimmed, nc_f_ctl);
//  2. get_lun, then the control file opened on nu_ctl;
//  3. before_name(nu_ctl, f_ctl(1:nc_f_ctl)): what the program reads and
//     writes between the control file and the results-file name (echoes,
//     skipped lines, comment blocks, checks of its own);
//  4. the next line of nu_ctl read into f_out (declared length f_out_length;
//     the end of the file is the end-of-file failure) and trimmed (nc_f_out);
//  5. a blank name: blank_name_message on the console, nu_ctl closed, the run
//     ends as a refusal;
//  6. a name that leads to the control file itself (by device and inode, so
//     also through "..", a symbolic or a hard link): " The results file NAME
//     is the control file; QUITTING!" with the trimmed name, nu_ctl closed,
//     the run ends as a refusal and the control file stays as it was;
//  7. get_lun, then the results file opened on nu_out.
void open_control_and_results(const control_file_opening& texts,
                              const std::function<void(int nu_ctl, std::string_view f_ctl)>& before_name,
                              std::string& f_ctl, int& nc_f_ctl, int& nu_ctl, std::string& f_out, int& nc_f_out,
                              int& nu_out);

}  // namespace text
