#include "runtime/units.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "input_buffer.hpp"
#include "output_buffer.hpp"
#include "runtime/failure.hpp"

namespace rt {
namespace {

struct unit {
  int fd = -1;                // the descriptor read or written
  input_buffer in;            // input: what is read and not yet taken
  output_buffer out;          // output: the lines not yet written
  std::string name;
  bool output = false;
  bool regular = false;       // output: a regular file (it can be cut, and is locked)
  bool cut_pending = false;   // output: the file still holds what it held before the run
  bool write_failed = false;  // output: a write failed; nothing more is written
  // Input: the line read last, kept for a step back (a pipe cannot seek).
  std::string line;
  bool line_cut = false;      // the line read last was longer than max_line_kept
  bool rest_unread = false;   // ... and the rest of it is still to be passed over
  bool have_line = false;     // `line` holds a line that can be stepped back to
  bool stepped_back = false;  // the next read returns `line` again
  long line_number = 0;       // lines read so far
};

constexpr std::size_t unit_count = last_file_unit - first_file_unit + 1;

std::array<unit, unit_count>& unit_table() {
  static std::array<unit, unit_count> table;
  return table;
}

unit& console_input_unit() {
  static unit u = [] {
    unit c;
    c.fd = STDIN_FILENO;
    c.in.attach(STDIN_FILENO);
    c.name = "console input";
    return c;
  }();
  return u;
}

// The console output: its own buffer over descriptor 1, attached at its first
// use (a terminal writes each line at once).
struct console_output {
  output_buffer out;
  bool write_failed = false;
};

console_output console_state;

inline console_output& console() {
  if (!console_state.out.attached()) [[unlikely]] {
    console_state.out.attach(STDOUT_FILENO, ::isatty(STDOUT_FILENO) != 0);
  }
  return console_state;
}

bool checking_writes = true;
bool console_is_null_device = false;

// Whether descriptor `fd` is open on the null device (character device 1, 3).
bool is_null_device(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) == 1 && minor(st.st_rdev) == 3;
}

bool is_file_unit(int lun) { return lun >= first_file_unit && lun <= last_file_unit; }

bool connected(const unit& u) { return u.fd >= 0; }

unit* find_unit(int lun) {
  if (!is_file_unit(lun)) return nullptr;
  unit& u = unit_table()[static_cast<std::size_t>(lun - first_file_unit)];
  return connected(u) ? &u : nullptr;
}

// The unit `lun` reads from or writes to, when connected: the console input or
// a file unit.
unit* known_unit(int lun) { return lun == console_in ? &console_input_unit() : find_unit(lun); }

// Disconnect `u`, leaving it as it was before it was opened; returns the
// descriptor it was connected to, for the caller to close.
int disconnect(unit& u) {
  const int fd = u.fd;
  u = unit{};
  return fd;
}

// The dereference relies on fail not returning.
unit& connected_unit(int lun, const char* action) {
  unit* u = find_unit(lun);
  if (!u) fail(severity::out_of_bounds, std::string(action) + " on unit " + std::to_string(lun) + ", which is not connected");
  return *u;
}

// The unit a read takes its lines from: a file unit for input, or the console.
unit& input_unit(int lun) {
  if (lun == console_in) return console_input_unit();
  if (lun == console_out) fail(severity::out_of_bounds, "read from the console output unit");
  unit& u = connected_unit(lun, "read");
  if (u.output) fail(severity::out_of_bounds, "read from output unit " + std::to_string(lun) + " (" + u.name + ")");
  return u;
}

bool is_console(int lun) { return lun == console_in || lun == console_out; }

// "NAME: reason" for an I/O failure, with the reason the system gave.
std::string io_reason(const std::string& what, int error) {
  return what + ": " + (error != 0 ? std::strerror(error) : "input/output error");
}

[[noreturn]] void fail_console_write(int error) {
  console().write_failed = true;
  fail(severity::io_error, io_reason("cannot write to the console", error));
}

[[noreturn]] void fail_file_write(unit& u, int error) {
  u.write_failed = true;
  fail(severity::io_error, io_reason("cannot write " + u.name, error));
}

// An output file that has not been written yet is cut to nothing when its first
// line is written; a device or a pipe has nothing to cut.
void cut_if_pending(unit& u) {
  if (!u.cut_pending) return;
  u.cut_pending = false;
  if (u.regular && ::ftruncate(u.fd, 0) != 0) fail_file_write(u, errno);
}

// A results file ends after the last whole line of this run that reached it,
// whatever ended the run: what a failed write left of a line is cut off.
void cut_to_whole_lines(unit& u) {
  if (!u.regular) return;
  const off_t keep = u.out.whole_lines_written();
  struct stat st {};
  if (::fstat(u.fd, &st) == 0 && st.st_size != keep && ::ftruncate(u.fd, keep) != 0 && checking_writes) {
    fail_file_write(u, errno);
  }
}

// The output file of another run of the suite is never written over: a results
// file is locked for as long as a run has it open.
void refuse_if_locked(int fd, const std::string& name) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  ::close(fd);
  refuse({" The results file " + name + " is being written by another run; QUITTING!"}, {});
}

void open_unit(int lun, std::string_view name, bool output) {
  if (!is_file_unit(lun)) fail(severity::out_of_bounds, "open of unit " + std::to_string(lun) + ", outside 10 to 99");
  unit& u = unit_table()[static_cast<std::size_t>(lun - first_file_unit)];
  if (connected(u)) close_unit(lun);
  std::string n(name);
  if (n.empty()) fail(severity::io_error, "open of unit " + std::to_string(lun) + " with an empty file name");
  struct stat st {};
  if (::stat(n.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    fail(severity::io_error, "cannot open \"" + n + "\" on unit " + std::to_string(lun) + ": it is a directory");
  }
  // An output file is created, or opened without cutting it yet.
  const int fd = output ? ::open(n.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666) : ::open(n.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    fail(severity::io_error, "cannot open \"" + n + "\" on unit " + std::to_string(lun) + (output ? " for writing" : "") +
                                 ": " + std::strerror(error));
  }
  u = unit{};
  u.name = std::move(n);
  u.output = output;
  if (!output) {
    u.fd = fd;
    u.in.attach(fd);
    return;
  }
  struct stat opened {};
  u.regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  if (u.regular) refuse_if_locked(fd, u.name);
  u.fd = fd;
  u.out.attach(fd, false);
  u.cut_pending = true;
}

// Read one line into `u.line`, keeping at most max_line_kept characters; false
// at the end of the file with nothing read (`u.line` then still holds the line
// read before, for a step back). A longer line is not read beyond the limit,
// since it may never end; its rest is passed over by the next read.
bool get_line(unit& u) {
  if (u.rest_unread) {
    u.rest_unread = false;
    if (!u.in.pass_rest_of_line()) fail(severity::io_error, io_reason("cannot read " + u.name, errno));
  }
  // One character beyond the limit is kept until the line end is known, so
  // that a CR of a CR LF end just past the limit does not count as cut.
  constexpr std::size_t keep = max_line_kept + 1;
  std::string& line = u.line;
  bool cut = false;
  switch (u.in.read_line(line, keep, cut)) {
    case input_buffer::result::line:
      break;
    case input_buffer::result::end:
      return false;
    case input_buffer::result::error:
      fail(severity::io_error, io_reason("cannot read " + u.name, errno));
  }
  u.line_cut = cut;
  u.rest_unread = cut;
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > max_line_kept) {
    line.resize(max_line_kept);
    u.line_cut = true;
  }
  return true;
}

}  // namespace

void start_console() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free descriptor, which is this one.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
  // A reader that closes its end of the console pipe, or a file-size limit,
  // makes a write fail with its reason instead of ending the run unreported.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  console();
  console_is_null_device = is_null_device(STDOUT_FILENO);
}

bool console_discarded() { return console_is_null_device; }

bool unit_connected(int lun) { return is_console(lun) || find_unit(lun) != nullptr; }

bool file_exists(std::string_view name) {
  if (name.empty()) return false;
  struct stat st {};
  return ::stat(std::string(name).c_str(), &st) == 0;
}

void open_input(int lun, std::string_view name) { open_unit(lun, name, false); }

void open_output(int lun, std::string_view name) { open_unit(lun, name, true); }

bool read_line(int lun, std::string_view& line) {
  unit& u = input_unit(lun);
  if (u.stepped_back) {
    u.stepped_back = false;
    ++u.line_number;
    line = u.line;
    return true;
  }
  // A prompt or a message is seen before the answer is typed.
  if (lun == console_in) flush_console();
  if (!get_line(u)) {
    line = {};
    return false;
  }
  u.have_line = true;
  ++u.line_number;
  line = u.line;
  return true;
}

bool read_line(int lun, std::string& line) {
  std::string_view view;
  const bool got = read_line(lun, view);
  line.assign(view);
  return got;
}

bool last_line_cut(int lun) { return input_unit(lun).line_cut; }

void fail_line_too_long(int lun, std::string_view reader, rt::code_location where) {
  fail(severity::out_of_bounds,
       line_origin(lun) + " is longer than " + std::to_string(max_line_kept) + " characters, more than " +
           std::string(reader) + " takes",
       where);
}

void step_back(int lun) {
  unit& u = lun == console_in ? console_input_unit() : connected_unit(lun, "step back");
  if (!u.have_line || u.stepped_back) return;
  u.stepped_back = true;
  --u.line_number;
}

long lines_read(int lun) {
  const unit* u = known_unit(lun);
  return u ? u->line_number : 0;
}

std::string input_name(int lun) {
  const unit* u = known_unit(lun);
  return u ? u->name : "unit " + std::to_string(lun) + " (not connected)";
}

std::string line_origin(int lun) {
  return "line " + std::to_string(lines_read(lun)) + " of " + input_name(lun);
}

std::string end_of_input_message(int lun, std::string_view what) {
  const long n = lines_read(lun);
  std::string m = "end of " + input_name(lun);
  m += n == 0 ? std::string(" before its first line") : " after line " + std::to_string(n);
  m += ", ";
  m += what;
  return m;
}

void write_line(int lun, std::string_view text) {
  if (lun == console_out) {
    if (!console().out.put_line(text)) fail_console_write(errno);
    return;
  }
  if (lun == console_in) fail(severity::out_of_bounds, "write to the console input unit");
  unit& u = connected_unit(lun, "write");
  if (!u.output) fail(severity::out_of_bounds, "write to input unit " + std::to_string(lun) + " (" + u.name + ")");
  cut_if_pending(u);
  if (!u.out.put_line(text)) fail_file_write(u, errno);
}

void write_prompt(std::string_view text) {
  if (!console().out.put_prompt(text)) fail_console_write(errno);
}

void flush_console() {
  // A failure ends the run while writes are checked.
  console_output& c = console();
  if (c.write_failed) return;
  if (!c.out.flush() && checking_writes) fail_console_write(errno);
}

void close_unit(int lun) {
  unit* u = find_unit(lun);
  if (!u) return;
  // An output unit's last block is written now; after a failed write nothing
  // more is tried.
  int error = 0;
  if (u->output) {
    if (!u->write_failed && !u->out.flush()) {
      error = errno;
      u->write_failed = true;
    }
    // A unit that wrote nothing leaves an empty file, as after any run; one
    // whose write failed ends on its last whole line.
    cut_to_whole_lines(*u);
  }
  const std::string name = std::move(u->name);
  const bool closed = ::close(disconnect(*u)) == 0;
  if (!checking_writes) return;
  if (error != 0) fail(severity::io_error, io_reason("cannot write " + name, error));
  if (!closed) fail(severity::io_error, io_reason("cannot close " + name, errno));
}

void abandon_unit(int lun) {
  unit* u = find_unit(lun);
  if (!u) return;
  // What is gathered is dropped unwritten; the file is not touched.
  ::close(disconnect(*u));
}

void close_all_units() {
  for (int lun = first_file_unit; lun <= last_file_unit; ++lun) close_unit(lun);
  flush_console();
}

void stop_checking_writes() { checking_writes = false; }

}  // namespace rt
