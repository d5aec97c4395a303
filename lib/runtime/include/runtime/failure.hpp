// Unhandled failures: what the run does when it meets a problem that no routine
// of the suite handles itself.
//
// The run ends at once: a message on standard error names what happened and the
// unit, function or array concerned; lines tracing the active routines with their
// source lines follow; every open file is closed (output keeps what was written);
// the exit status is the failure's severity.
#pragma once

#include <initializer_list>
#include "runtime/code_location.hpp"
#include <string>
#include <string_view>

namespace rt {

// What went wrong; each kind has its label in the message and its exit status.
enum class severity {
  stray_character,  // a stray character in a number (status 4)
  out_of_bounds,    // an index or substring out of bounds (status 4)
  io_error,         // a file or the console could not be opened, read, written or closed (status 4)
  domain,           // an elementary function called outside its domain (status 8)
  end_of_file,      // end of file where a line or value is still expected (status 12)
};

// The exit status of a failure of this kind.
[[nodiscard]] int exit_status(severity kind);

// Code that must outlive a failure (a fuzz target) installs a handler: fail()
// calls it first with the kind and the message, and when it throws, nothing is
// written, closed or ended. A handler that returns lets the run end as usual.
// A null handler removes it.
using failure_handler = void (*)(severity kind, std::string_view message);
void set_failure_handler(failure_handler handler);

// Exit status of an orderly refusal: a control file or an input value that a
// program rejects with its own console message (not an unhandled failure).
inline constexpr int refusal_status = 1;

// End the run as an orderly refusal: write the program's own console lines,
// close the given units in the given order, exit with refusal_status.
[[noreturn]] void refuse(std::initializer_list<std::string> lines, std::initializer_list<int> units);

// End the run as an unhandled failure of the given severity.
[[noreturn]] void fail(severity kind, std::string_view message,
                       rt::code_location where = rt::code_location::current());

// End the run: close every open file, flush the console, exit with `status`.
[[noreturn]] void stop(int status);

// Marks a routine as active for the failure trace, for the lifetime of the object.
// Declare one at the top of a routine: `rt::trace_scope scope("rupgeomf");`
// The active scopes form a chain through the objects themselves, innermost
// first, so entering a routine costs a few stores.
class trace_scope {
 public:
  explicit trace_scope(const char* routine, rt::code_location where = rt::code_location::current()) noexcept
      : routine_(routine), where_(where), outer_(innermost_) {
    innermost_ = this;
  }
  ~trace_scope() { innermost_ = outer_; }
  trace_scope(const trace_scope&) = delete;
  trace_scope& operator=(const trace_scope&) = delete;

 private:
  friend void fail(severity kind, std::string_view message, rt::code_location where);
  const char* routine_;
  rt::code_location where_;
  const trace_scope* outer_;
  static inline const trace_scope* innermost_ = nullptr;
};

// Marks the input a program is working on, for the lifetime of the object, so
// that a failure met meanwhile (an elementary function outside its domain, an
// index out of bounds) names it: "... (working on station 3, line 57 of
// rupgeom.ctl)", the line being the one read last from `lun`. Declare one once
// an item's lines are read: `rt::input_mark mark(nu_ctl, "station", ista);`.
// It costs a few stores; the text is built only on a failure. Marks nest,
// innermost first; `label` must outlive the mark (a literal).
class input_mark {
 public:
  input_mark(int lun, const char* label, long number) noexcept
      : lun_(lun), label_(label), number_(number), outer_(innermost_) {
    innermost_ = this;
  }
  ~input_mark() { innermost_ = outer_; }
  input_mark(const input_mark&) = delete;
  input_mark& operator=(const input_mark&) = delete;

 private:
  friend void fail(severity kind, std::string_view message, rt::code_location where);
  int lun_;
  const char* label_;
  long number_;
  const input_mark* outer_;
  static inline const input_mark* innermost_ = nullptr;
};

}  // namespace rt
