#include "output_buffer.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

void output_buffer::attach(int fd, bool each_line) {
  fd_ = fd;
  each_line_ = each_line;
  if (!block_) block_ = std::make_unique<char[]>(capacity);
  begin_ = end_ = 0;
  written_ = line_end_written_ = 0;
}

bool output_buffer::gather(std::string_view text) {
  while (!text.empty()) {
    if (end_ == capacity && !write_block()) return false;
    const std::size_t room = capacity - end_;
    const std::size_t n = text.size() < room ? text.size() : room;
    std::memcpy(block_.get() + end_, text.data(), n);
    end_ += n;
    text.remove_prefix(n);
  }
  return true;
}

bool output_buffer::put_line_in_parts(std::string_view text) {
  if (!gather(text) || !gather("\n")) return false;
  return !each_line_ || write_block();
}

bool output_buffer::put_prompt(std::string_view text) { return gather(text) && write_block(); }

bool output_buffer::flush() { return fd_ < 0 || write_block(); }

bool output_buffer::write_block() {
  while (begin_ < end_) {
    const char* const from = block_.get() + begin_;
    const ssize_t n = ::write(fd_, from, end_ - begin_);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    // The last line end among the bytes just written, if any.
    const auto count = static_cast<std::size_t>(n);
    if (const void* nl = ::memrchr(from, '\n', count)) {
      line_end_written_ = written_ + (static_cast<const char*>(nl) - from) + 1;
    }
    written_ += n;
    begin_ += count;
  }
  begin_ = end_ = 0;
  return true;
}

}  // namespace rt
