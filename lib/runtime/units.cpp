#include "runtime/units.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/failure.hpp"

namespace rt {
namespace {

struct unit {
  std::FILE* file = nullptr;
  std::string name;
  bool output = false;
  long last_line_start = -1;  // offset of the line read last, for step_back
};

constexpr std::size_t unit_count = last_file_unit - first_file_unit + 1;

std::array<unit, unit_count>& unit_table() {
  static std::array<unit, unit_count> table;
  return table;
}

bool is_file_unit(int lun) { return lun >= first_file_unit && lun <= last_file_unit; }

unit* find_unit(int lun) {
  if (!is_file_unit(lun)) return nullptr;
  unit& u = unit_table()[static_cast<std::size_t>(lun - first_file_unit)];
  return u.file ? &u : nullptr;
}

unit& connected_unit(int lun, const char* action) {
  unit* u = find_unit(lun);
  if (!u) fail(severity::out_of_bounds, std::string(action) + " on unit " + std::to_string(lun) + ", which is not connected");
  return *u;
}

std::FILE* console_stream(int lun) {
  if (lun == console_in) return stdin;
  if (lun == console_out) return stdout;
  return nullptr;
}

void open_unit(int lun, std::string_view name, bool output) {
  if (!is_file_unit(lun)) fail(severity::out_of_bounds, "open of unit " + std::to_string(lun) + ", outside 10 to 99");
  unit& u = unit_table()[static_cast<std::size_t>(lun - first_file_unit)];
  if (u.file) close_unit(lun);
  std::string n(name);
  if (n.empty()) fail(severity::stray_character, "open of unit " + std::to_string(lun) + " with an empty file name");
  struct stat st {};
  if (::stat(n.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    fail(severity::stray_character, "cannot open \"" + n + "\" on unit " + std::to_string(lun) + ": it is a directory");
  }
  std::FILE* f = std::fopen(n.c_str(), output ? "wb" : "rb");
  if (!f) {
    fail(severity::stray_character,
         "cannot open \"" + n + "\" on unit " + std::to_string(lun) + ": " + std::strerror(errno));
  }
  // Reports of many thousand lines are written and read in large blocks.
  std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
  u.file = f;
  u.name = std::move(n);
  u.output = output;
  u.last_line_start = -1;
}

// Read one line from `f` into `line`; false at end of file with nothing read.
bool get_line(std::FILE* f, std::string& line) {
  line.clear();
  // The run is single-threaded: the stream needs no locking per character.
  int c = getc_unlocked(f);
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = getc_unlocked(f);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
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
  // The distance trace of a long station list is millions of lines.
  if (::isatty(STDOUT_FILENO) == 0) std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
}

bool unit_connected(int lun) { return console_stream(lun) != nullptr || find_unit(lun) != nullptr; }

bool file_exists(std::string_view name) {
  if (name.empty()) return false;
  struct stat st {};
  return ::stat(std::string(name).c_str(), &st) == 0;
}

void open_input(int lun, std::string_view name) { open_unit(lun, name, false); }

void open_output(int lun, std::string_view name) { open_unit(lun, name, true); }

bool read_line(int lun, std::string& line) {
  if (std::FILE* con = console_stream(lun)) {
    if (lun != console_in) fail(severity::out_of_bounds, "read from the console output unit");
    std::fflush(stdout);
    return get_line(con, line);
  }
  unit& u = connected_unit(lun, "read");
  if (u.output) fail(severity::out_of_bounds, "read from output unit " + std::to_string(lun) + " (" + u.name + ")");
  const long start = std::ftell(u.file);
  if (!get_line(u.file, line)) {
    if (std::ferror(u.file)) fail(severity::end_of_file, "read error on unit " + std::to_string(lun) + " (" + u.name + ")");
    return false;
  }
  u.last_line_start = start;
  return true;
}

void step_back(int lun) {
  unit& u = connected_unit(lun, "step back");
  if (u.last_line_start < 0) return;
  std::clearerr(u.file);
  std::fseek(u.file, u.last_line_start, SEEK_SET);
  u.last_line_start = -1;
}

void write_line(int lun, std::string_view text) {
  std::FILE* f = console_stream(lun);
  if (f == stdin) fail(severity::out_of_bounds, "write to the console input unit");
  if (!f) {
    unit& u = connected_unit(lun, "write");
    if (!u.output) fail(severity::out_of_bounds, "write to input unit " + std::to_string(lun) + " (" + u.name + ")");
    f = u.file;
  }
  // fwrite is not given the (possibly null) data of an empty text.
  if ((!text.empty() && fwrite_unlocked(text.data(), 1, text.size(), f) != text.size()) ||
      fputc_unlocked('\n', f) == EOF) {
    fail(severity::stray_character, "write error on unit " + std::to_string(lun));
  }
}

void write_prompt(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void close_unit(int lun) {
  unit* u = find_unit(lun);
  if (!u) return;
  std::fclose(u->file);
  u->file = nullptr;
  u->name.clear();
  u->last_line_start = -1;
}

void close_all_units() {
  for (int lun = first_file_unit; lun <= last_file_unit; ++lun) close_unit(lun);
  std::fflush(stdout);
}

std::string unit_name(int lun) {
  if (console_stream(lun)) return "console";
  unit* u = find_unit(lun);
  return u ? u->name : "unit " + std::to_string(lun) + " (not connected)";
}

}  // namespace rt
