// What every fuzz target of the readers shares: failures that throw instead of
// ending the process, and a temporary file that holds the input of one run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/failure.hpp"

namespace fuzz {

// Thrown by the failure handler in place of ending the run: an ordinary
// refusal of bad input.
struct refusal {
  rt::severity kind;
};

// Install the throwing failure handler and set up the console as a program
// does. Call once, from LLVMFuzzerInitialize.
void start_target();

// A refusal of a kind the target never expects is a finding: report it and abort.
void expect_kind(const refusal& r, std::initializer_list<rt::severity> ordinary);

// A broken promise of the code under test: report it and abort, so that the
// fuzzer keeps the input.
[[noreturn]] void finding(const std::string& what);

// `text` in double quotes for a finding's message: control characters and
// bytes beyond ASCII as \xNN escapes, at most 80 characters of it.
std::string quoted(std::string_view text);

// A temporary file, created once and rewritten with each input; removed when
// the process ends normally.
class input_file {
 public:
  input_file();
  ~input_file();
  input_file(const input_file&) = delete;
  input_file& operator=(const input_file&) = delete;

  // Replace the file's contents with `size` bytes from `data`.
  void hold(const std::uint8_t* data, std::size_t size);

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  int fd_ = -1;
};

// The one input file of this process, created at the first call.
input_file& run_input_file();

}  // namespace fuzz
