// A tiny program that ends by each kind of unhandled failure, for the
// process-level checks of the failure convention: it writes one line to an
// output file, then does what the first console line asks.
#include <string>

#include "runtime/elementary.hpp"
#include "runtime/failure.hpp"
#include "runtime/list_input.hpp"
#include "runtime/text_buffer.hpp"
#include "runtime/units.hpp"

namespace {

void probe_inner(const std::string& what) {
  rt::trace_scope scope("probe_inner");
  if (what == "stray") {
    float x = 0.0f;
    rt::read_list(rt::console_in, {&x});
  } else if (what == "domain") {
    float x = -1.0f;
    rt::write_line(rt::console_out, std::to_string(rt::sqrt_s(x)));
  } else if (what == "eof") {
    std::string buf = rt::blanks(10);
    rt::read_text_required(rt::console_in, buf);
  } else if (what == "normal") {
    rt::write_line(99, "second line");
    rt::close_unit(99);
    rt::stop(0);
  }
}

}  // namespace

int main() {
  rt::trace_scope scope("failure_probe");
  rt::open_output(99, "probe.out");
  rt::write_line(99, "written before the failure");
  std::string what = rt::blanks(10);
  rt::read_text_required(rt::console_in, what);
  what = what.substr(0, what.find(' '));
  probe_inner(what);
  rt::write_line(rt::console_out, "unknown probe");
  rt::stop(rt::refusal_status);
}
