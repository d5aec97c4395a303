#include "neoffs_lines.hpp"

#include "runtime/fixed_fields.hpp"

std::string values_line(std::string_view label, std::initializer_list<float> values) {
  rt::record line;
  line.text(label);
  for (const float v : values) line.blanks(1).fixed(v, 10, 5);
  return line.str();
}
