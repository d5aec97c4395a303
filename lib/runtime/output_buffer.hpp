// The write buffer of one output unit (a results file or the console): lines
// are gathered in one large block and handed to the system a block at a time,
// and the buffer knows how much of what it was given has reached the file, down
// to the end of the last whole line there.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace rt {

class output_buffer {
 public:
  // Bytes gathered before they are written.
  static constexpr std::size_t capacity = std::size_t(1) << 16;

  // Start writing to descriptor `fd` at its current position (the first byte
  // of a file this run writes again); `each_line` writes every line at once (a
  // terminal, where a user watches the lines come).
  void attach(int fd, bool each_line);

  // Whether a descriptor is attached.
  [[nodiscard]] bool attached() const { return fd_ >= 0; }

  // Gather `text` and a line end, writing the block each time it fills.
  // False when a write failed (errno says why); what was not written stays
  // gathered.
  [[nodiscard]] bool put_line(std::string_view text) {
    // The common case, a line that fits and waits for the block to fill, in
    // one copy and without a call.
    if (text.size() < capacity - end_ && !each_line_) {
      if (!text.empty()) std::memcpy(block_.get() + end_, text.data(), text.size());
      end_ += text.size();
      block_[end_++] = '\n';
      return true;
    }
    return put_line_in_parts(text);
  }

  // Gather `text` without a line end and write all that is gathered (a prompt,
  // answered on the same line). False when a write failed.
  [[nodiscard]] bool put_prompt(std::string_view text);

  // Write all that is gathered. False when a write failed (errno says why).
  [[nodiscard]] bool flush();

  // Bytes that reached the descriptor, counted from where it was attached, up
  // to and including the last line end among them: the length a file must be
  // cut back to so that it ends on a whole line.
  [[nodiscard]] off_t whole_lines_written() const { return line_end_written_; }

 private:
  // put_line for a line that does not fit, or that is written at once.
  bool put_line_in_parts(std::string_view text);
  // Copy `text` into the block, writing the block whenever it is full.
  bool gather(std::string_view text);
  // Write the block [begin_, end_) until it is empty or a write fails.
  bool write_block();

  int fd_ = -1;
  bool each_line_ = false;
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0;  // first byte gathered and not yet written
  std::size_t end_ = 0;    // one past the last byte gathered
  off_t written_ = 0;
  off_t line_end_written_ = 0;
};

}  // namespace rt
