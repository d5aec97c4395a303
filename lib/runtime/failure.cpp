#include "runtime/failure.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/units.hpp"

namespace rt {
namespace {

const char* severity_name(severity kind) {
  switch (kind) {
    case severity::stray_character:
    case severity::out_of_bounds: return "stray character or index out of bounds";
    case severity::io_error: return "input/output error";
    case severity::domain: return "elementary function argument outside its domain";
    case severity::end_of_file: return "end of file";
  }
  return "failure";
}

failure_handler installed_handler = nullptr;

// Whether a failure of this kind names its input in its own message already (a
// read names the line it read).
bool names_its_input(severity kind) {
  return kind == severity::stray_character || kind == severity::end_of_file || kind == severity::io_error;
}

}  // namespace

int exit_status(severity kind) {
  switch (kind) {
    case severity::stray_character:
    case severity::out_of_bounds:
    case severity::io_error: return 4;
    case severity::domain: return 8;
    case severity::end_of_file: return 12;
  }
  return 4;
}

void set_failure_handler(failure_handler handler) { installed_handler = handler; }

void fail(severity kind, std::string_view given, rt::code_location where) {
  std::string message(given);
  if (const input_mark* mark = input_mark::innermost_; mark != nullptr && !names_its_input(kind)) {
    message += " (working on ";
    message += mark->label_;
    // Appended piece by piece: g++ 12 at -O3 sees a false overlap in a chain of +.
    message += ' ';
    message += std::to_string(mark->number_);
    message += ", ";
    message += line_origin(mark->lun_);
    message += ')';
  }
  if (installed_handler != nullptr) installed_handler(kind, message);
  // Closing and flushing on the way out may fail again (a full disk): that
  // must not start another failure report.
  stop_checking_writes();
  flush_console();
  std::fprintf(stderr, "Runtime error (%s): %.*s\n", severity_name(kind), static_cast<int>(message.size()),
               message.data());
  std::fprintf(stderr, "Error termination. Routine trace, innermost first:\n");
  std::fprintf(stderr, "  at %s:%u\n", where.file_name(), static_cast<unsigned>(where.line()));
  for (const trace_scope* scope = trace_scope::innermost_; scope != nullptr; scope = scope->outer_) {
    std::fprintf(stderr, "  in %s, entered at %s:%u\n", scope->routine_, scope->where_.file_name(),
                 static_cast<unsigned>(scope->where_.line()));
  }
  stop(exit_status(kind));
}

void refuse(std::initializer_list<std::string> lines, std::initializer_list<int> units) {
  for (const std::string& line : lines) write_line(console_out, line);
  for (int lun : units) close_unit(lun);
  stop(refusal_status);
}

void stop(int status) {
  close_all_units();
  std::fflush(stderr);
  std::_Exit(status);
}

}  // namespace rt
