// Whether two file names lead to one file, so that a results file can never be
// opened over an input the run reads.
#pragma once

#include <string_view>

namespace rt {

// Whether `a` and `b` name the same existing file: the same device and inode
// once symbolic links are followed, so "sub/../x.ctl", a symbolic link to x.ctl
// and a hard link of it are all x.ctl. False when either name leads to no file.
bool same_file(std::string_view a, std::string_view b);

}  // namespace rt
