#include "runtime/fixed_fields.hpp"

namespace rt {

// Placeholder forms until the field formatter is built.
std::string format_integer(long long v, int) { return std::to_string(v); }
std::string format_fixed(float v, int, int) { return std::to_string(v); }
std::string format_fixed(double v, int, int) { return std::to_string(v); }
std::string format_scientific(float v, int, int) { return std::to_string(v); }
std::string format_text(std::string_view t, int) { return std::string(t); }

void record::flush_blanks() {
  line_.append(static_cast<std::size_t>(pending_blanks_), ' ');
  pending_blanks_ = 0;
}
record& record::blanks(int n) {
  if (n > 0) pending_blanks_ += n;
  return *this;
}
record& record::text(std::string_view t) {
  flush_blanks();
  line_ += t;
  return *this;
}
record& record::text(std::string_view t, int w) {
  flush_blanks();
  line_ += format_text(t, w);
  return *this;
}
record& record::integer(long long v, int w) {
  flush_blanks();
  line_ += format_integer(v, w);
  return *this;
}
record& record::fixed(float v, int w, int d) {
  flush_blanks();
  line_ += format_fixed(v, w, d);
  return *this;
}
record& record::fixed(double v, int w, int d) {
  flush_blanks();
  line_ += format_fixed(v, w, d);
  return *this;
}
record& record::scientific(float v, int w, int d) {
  flush_blanks();
  line_ += format_scientific(v, w, d);
  return *this;
}

}  // namespace rt
