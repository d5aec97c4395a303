#include "runtime/list_output.hpp"

#include <charconv>

namespace rt {

// Placeholder forms until the free-form writer is built.
std::string list_real(float v) { return std::to_string(v); }
std::string list_real(double v) { return std::to_string(v); }

void list_line::before_number() {
  if (last_ == last_item::number || last_ == last_item::text) line_ += ' ';
}
list_line& list_line::text(std::string_view t) {
  if (last_ == last_item::number) line_ += ' ';
  line_ += t;
  last_ = last_item::text;
  return *this;
}
list_line& list_line::num(int v) {
  before_number();
  line_ += std::to_string(v);
  last_ = last_item::number;
  return *this;
}
list_line& list_line::num(float v) {
  before_number();
  line_ += list_real(v);
  last_ = last_item::number;
  return *this;
}
list_line& list_line::num(double v) {
  before_number();
  line_ += list_real(v);
  last_ = last_item::number;
  return *this;
}

}  // namespace rt
