// Free-form reading from a file unit (rt::read_list), read after read until
// the input is used up. Input: one selector byte (list_variables), then the
// contents of the file. A line too long for a free-form read ends the run by
// design (out_of_bounds, naming the line); any other out_of_bounds is a finding.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "fuzz_support.hpp"
#include "list_variables.hpp"
#include "runtime/list_input.hpp"
#include "runtime/units.hpp"

namespace {

constexpr int lun = 21;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::start_target();
  fuzz::run_input_file();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::run_input_file().hold(data + 1, size - 1);
  fuzz::list_variables vars(data[0]);
  rt::open_input(lun, fuzz::run_input_file().name());
  try {
    // Every read takes at least one line, so the end of the file (a refusal)
    // comes after at most one read per line.
    for (;;) {
      vars.read([](std::initializer_list<rt::list_target> targets) { return rt::read_list(lun, targets); });
    }
  } catch (const fuzz::refusal& r) {
    const bool line_too_long = r.kind == rt::severity::out_of_bounds && rt::last_line_cut(lun);
    if (!line_too_long) fuzz::expect_kind(r, {rt::severity::stray_character, rt::severity::end_of_file});
  }
  rt::close_unit(lun);
  return 0;
}
