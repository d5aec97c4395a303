#include "runtime/file_identity.hpp"

#include <sys/stat.h>

#include <string>

namespace rt {

bool same_file(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  struct stat sa {}, sb {};
  if (::stat(std::string(a).c_str(), &sa) != 0 || ::stat(std::string(b).c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool same_file_as_descriptor(std::string_view name, int fd) {
  if (name.empty()) return false;
  struct stat sd {}, sn {};
  if (::fstat(fd, &sd) != 0 || !S_ISREG(sd.st_mode)) return false;
  if (::stat(std::string(name).c_str(), &sn) != 0) return false;
  return sd.st_dev == sn.st_dev && sd.st_ino == sn.st_ino;
}

}  // namespace rt
