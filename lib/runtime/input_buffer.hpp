// The read buffer of one input unit (a file or the console input): a large
// block read at a time, from which lines are cut with one search for the line
// end each, whatever the descriptor is (a regular file, a pipe, a terminal).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace rt {

class input_buffer {
 public:
  // Bytes read from the descriptor at a time.
  static constexpr std::size_t capacity = std::size_t(1) << 16;

  // What a read of a line found.
  enum class result {
    line,   // a line (the last one of the input may lack its line end)
    end,    // the end of the input, nothing read
    error,  // a read failed (errno says why), nothing read
  };

  // Read from descriptor `fd`, from its current position.
  void attach(int fd);

  // Read the next line into `line`, without its LF, keeping at most `keep`
  // characters; `cut` is set when the line has more. At the end of the input
  // (or on a failed read) `line` is left as it was. The rest of such a line
  // is not read (it may never end): pass_rest_of_line passes over it.
  [[nodiscard]] result read_line(std::string& line, std::size_t keep, bool& cut);

  // Pass over what is left of the current line, its LF included. False when
  // a read failed (errno says why).
  [[nodiscard]] bool pass_rest_of_line();

 private:
  // Read the next block; false at the end of the input or on a failed read
  // (`failed_` then set).
  bool fill();

  int fd_ = -1;
  std::unique_ptr<char[]> block_;
  std::size_t begin_ = 0;  // first byte not yet taken
  std::size_t end_ = 0;    // one past the last byte read
  bool failed_ = false;
};

}  // namespace rt
