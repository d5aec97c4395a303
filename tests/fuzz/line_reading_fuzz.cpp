// Whole-line reading of a file unit with step-back: rt::read_line,
// rt::step_back, rt::read_text and rt::read_text_required in a sequence the
// input chooses, each result checked against the lines of the file as a plain
// split gives them.
// Input: three header bytes, then the contents of the file.
//   byte 0: the length of read_text's buffer, (byte - '0') modulo 256;
//   bytes 1, 2: eight operations of two bits each, low bits of byte 1 first,
//     repeated: 0 read_line, 1 read_text, 2 step_back, 3 read_text_required.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"

namespace {

constexpr int lun = 33;

// The file's lines: split at LF, a CR before the LF dropped; a last line
// without LF is still a line. `open_ending` tells whether the last line ends
// without LF in a CR, which either reading may keep or drop.
struct split_lines {
  std::vector<std::string_view> lines;
  bool open_ending = false;
};

split_lines split(std::string_view contents) {
  split_lines s;
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    const bool has_lf = end != std::string_view::npos;
    if (!has_lf) end = contents.size();
    std::string_view line = contents.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      if (has_lf) line.remove_suffix(1);
      else s.open_ending = true;
    }
    s.lines.push_back(line);
    start = has_lf ? end + 1 : end;
  }
  return s;
}

// Whether `got` is line `k`, allowing for a CR at the very end of the file.
bool is_line(const split_lines& s, std::size_t k, std::string_view got) {
  const std::string_view want = s.lines[k];
  if (got == want) return true;
  return s.open_ending && k + 1 == s.lines.size() && got == want.substr(0, want.size() - 1);
}

// A buffer read of line `k`: the line padded or cut to the buffer's length.
bool is_buffer_of(const split_lines& s, std::size_t k, const std::string& buf, std::size_t length) {
  if (buf.size() != length) return false;
  const std::string_view want = s.lines[k];
  for (std::size_t j = 0; j < length; ++j) {
    const char c = j < want.size() ? want[j] : ' ';
    const bool open_cr = s.open_ending && k + 1 == s.lines.size() && j + 1 == want.size();
    if (buf[j] != c && !(open_cr && buf[j] == ' ')) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::start_target();
  fuzz::run_input_file();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::size_t length = static_cast<std::uint8_t>(data[0] - '0');
  const unsigned script = static_cast<unsigned>(data[1]) | static_cast<unsigned>(data[2]) << 8;
  const std::string_view contents(reinterpret_cast<const char*>(data + 3), size - 3);
  const split_lines s = split(contents);
  fuzz::run_input_file().hold(data + 3, size - 3);

  // The model: the next line to be read, and the line read last (none before
  // the first read, and none again once it was stepped back to).
  std::size_t next = 0;
  std::optional<std::size_t> last;
  std::string line;
  std::string buf(length, '#');
  const std::size_t steps = 4 * (s.lines.size() + 2);
  bool expect_end_failure = false;

  rt::open_input(lun, fuzz::run_input_file().name());
  try {
    for (std::size_t step = 0; step < steps; ++step) {
      const unsigned op = (script >> (2 * (step % 8))) & 3u;
      if (op == 2) {
        rt::step_back(lun);
        if (last) next = *last;
        last.reset();
        continue;
      }
      const bool at_end = next == s.lines.size();
      const std::string before = buf;
      bool got = false;
      if (op == 0) {
        got = rt::read_line(lun, line);
      } else if (op == 1) {
        got = rt::read_text(lun, buf);
      } else {
        expect_end_failure = at_end;
        rt::read_text_required(lun, buf);
        if (at_end) fuzz::finding("read_text_required at the end of the file did not fail");
        got = true;
      }
      if (got == at_end) {
        fuzz::finding(at_end ? "a read past the last line returned a line"
                             : "a read ended at line " + std::to_string(next + 1) + " of " +
                                   std::to_string(s.lines.size()));
      }
      if (at_end) {
        if (op == 0 && !line.empty()) fuzz::finding("read_line at the end left text in its line");
        if (op == 1 && buf != before) fuzz::finding("read_text at the end changed its buffer");
        continue;
      }
      if (op == 0 ? !is_line(s, next, line) : !is_buffer_of(s, next, buf, length)) {
        fuzz::finding("line " + std::to_string(next + 1) + " read wrongly" + (op == 0 ? "" : " into the buffer") +
                      ": " + fuzz::quoted(op == 0 ? line : buf) + " for " + fuzz::quoted(s.lines[next]));
      }
      last = next;
      ++next;
    }
  } catch (const fuzz::refusal& r) {
    fuzz::expect_kind(r, {rt::severity::end_of_file});
    if (!expect_end_failure) fuzz::finding("a failure before the end of the file");
  }
  rt::close_unit(lun);
  return 0;
}
