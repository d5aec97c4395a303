// Whether two file names lead to one file, so that a results file can never be
// opened over an input the run reads.
#pragma once

#include <string_view>

namespace rt {

// Whether `a` and `b` name the same existing file: the same device and inode
// once symbolic links are followed, so "sub/../x.ctl", a symbolic link to x.ctl
// and a hard link of it are all x.ctl. False when either name leads to no file.
bool same_file(std::string_view a, std::string_view b);

// Whether `name` leads to the regular file open on descriptor `fd` (by device
// and inode, as same_file). Only a regular file counts: a terminal, a pipe or
// /dev/null behind `fd` holds nothing a results file could overwrite. False
// when `name` leads to no file or `fd` is not open. With fd 0 this is the file
// the console input is read from (`program <answers.txt`).
bool same_file_as_descriptor(std::string_view name, int fd);

}  // namespace rt
