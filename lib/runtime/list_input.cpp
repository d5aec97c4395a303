#include "runtime/list_input.hpp"

#include "runtime/failure.hpp"

namespace rt {

void read_list(int, std::initializer_list<list_target>, std::source_location where) {
  fail(severity::stray_character, "free-form reading is not built yet", where);
}

void read_list_from_text(std::string_view, std::initializer_list<list_target>, std::source_location where) {
  fail(severity::stray_character, "free-form reading is not built yet", where);
}

}  // namespace rt
