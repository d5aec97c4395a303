#include "runtime/text_buffer.hpp"

#include "runtime/failure.hpp"
#include "runtime/units.hpp"

namespace rt {

bool read_text(int lun, std::string& buf) {
  std::string_view line;
  if (!read_line(lun, line)) return false;
  if (last_line_cut(lun)) fail_line_too_long(lun, "a line read");
  assign_text(buf, line);
  return true;
}

void read_text_required(int lun, std::string& buf, rt::code_location where) {
  if (!read_text(lun, buf)) fail(severity::end_of_file, end_of_input_message(lun, "where a line is still expected"), where);
}

}  // namespace rt
