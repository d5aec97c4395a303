// Free-form reading from a line held in memory (rt::read_list_from_text).
// Input: one selector byte (list_variables), then the line.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "fuzz_support.hpp"
#include "list_variables.hpp"
#include "runtime/list_input.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::start_target();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::list_variables vars(data[0]);
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    vars.read([line](std::initializer_list<rt::list_target> targets) {
      return rt::read_list_from_text(line, targets);
    });
  } catch (const fuzz::refusal& r) {
    fuzz::expect_kind(r, {rt::severity::stray_character, rt::severity::end_of_file});
  }
  return 0;
}
