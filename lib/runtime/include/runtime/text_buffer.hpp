// Fixed-length, blank-padded text buffers.
//
// A text variable of declared length n is a std::string of exactly n characters;
// its significant length is carried beside it (nc_ + name). Assigning a shorter
// text pads it with blanks, a longer one is cut.
#pragma once

#include <cstddef>
#include "runtime/code_location.hpp"
#include <string>
#include <string_view>

namespace rt {

// A buffer of `n` blanks.
[[nodiscard]] inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Assign `value` to the buffer `buf`, keeping its declared length.
inline void assign_text(std::string& buf, std::string_view value) {
  const std::size_t n = buf.size();
  buf.assign(value.substr(0, n));
  buf.resize(n, ' ');
}

// The first `n` characters of `buf` (n clamped to 0..size): buf(1:n).
[[nodiscard]] inline std::string_view head(std::string_view buf, int n) {
  if (n <= 0) return {};
  return buf.substr(0, static_cast<std::size_t>(n));
}

// Read the next line of `lun` into the fixed-length buffer `buf` (a longer line
// is cut, a shorter one padded). Returns false at the end of the file, leaving
// `buf` unchanged. A line longer than max_line_kept ends the run (units.hpp).
bool read_text(int lun, std::string& buf);

// The same, where a line is still expected: the end of the file is an
// unhandled failure (severity end_of_file).
void read_text_required(int lun, std::string& buf,
                        rt::code_location where = rt::code_location::current());

}  // namespace rt
