#include "fuzz_support.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "runtime/units.hpp"

namespace fuzz {

void start_target() {
  rt::start_console();
  rt::set_failure_handler([](rt::severity kind, std::string_view) { throw refusal{kind}; });
}

void expect_kind(const refusal& r, std::initializer_list<rt::severity> ordinary) {
  if (std::find(ordinary.begin(), ordinary.end(), r.kind) == ordinary.end()) {
    finding("a failure of unexpected kind (exit status " + std::to_string(rt::exit_status(r.kind)) + ")");
  }
}

void finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

std::string quoted(std::string_view text) {
  constexpr std::size_t shown = 80;
  std::string q = "\"";
  for (const char c : text.substr(0, shown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
      static constexpr char hex[] = "0123456789abcdef";
      q += "\\x";
      q += hex[byte >> 4];
      q += hex[byte & 15u];
    } else {
      q += c;
    }
  }
  q += text.size() > shown ? "\"..." : "\"";
  return q;
}

input_file::input_file() {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/reader_fuzz_XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  fd_ = ::mkstemp(buf.data());
  if (fd_ < 0) {
    std::perror("mkstemp");
    std::abort();
  }
  name_ = buf.data();
}

input_file::~input_file() {
  ::close(fd_);
  ::unlink(name_.c_str());
}

void input_file::hold(const std::uint8_t* data, std::size_t size) {
  if (::ftruncate(fd_, 0) != 0) {
    std::perror("ftruncate");
    std::abort();
  }
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
    if (n <= 0) {
      std::perror("pwrite");
      std::abort();
    }
    done += static_cast<std::size_t>(n);
  }
}

input_file& run_input_file() {
  static input_file file;
  return file;
}

}  // namespace fuzz
