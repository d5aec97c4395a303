#include "input_buffer.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

void input_buffer::attach(int fd) {
  fd_ = fd;
  if (!block_) block_ = std::make_unique<char[]>(capacity);
  begin_ = end_ = 0;
  failed_ = false;
}

bool input_buffer::fill() {
  if (failed_) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, block_.get(), capacity);
    if (n > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) return false;
    if (errno != EINTR) {
      failed_ = true;
      return false;
    }
  }
}

input_buffer::result input_buffer::read_line(std::string& line, std::size_t keep, bool& cut) {
  // At the end `line` is left as it is.
  if (begin_ == end_ && !fill()) return failed_ ? result::error : result::end;
  line.clear();
  cut = false;
  for (;;) {
    // A last line without a line end is still a line.
    if (begin_ == end_ && !fill()) return result::line;
    const char* const from = block_.get() + begin_;
    const std::size_t available = end_ - begin_;
    const void* const lf = std::memchr(from, '\n', available);
    const std::size_t chunk = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - from) : available;
    const std::size_t room = keep - line.size();
    if (chunk > room) {
      // More than `keep` characters before any line end: the rest is left.
      line.append(from, room);
      begin_ += room;
      cut = true;
      return result::line;
    }
    line.append(from, chunk);
    begin_ += chunk;
    if (lf != nullptr) {
      ++begin_;
      return result::line;
    }
  }
}

bool input_buffer::pass_rest_of_line() {
  for (;;) {
    if (begin_ == end_ && !fill()) return !failed_;
    const char* const from = block_.get() + begin_;
    const void* const lf = std::memchr(from, '\n', end_ - begin_);
    if (lf != nullptr) {
      begin_ += static_cast<std::size_t>(static_cast<const char*>(lf) - from) + 1;
      return true;
    }
    begin_ = end_;
  }
}

}  // namespace rt
