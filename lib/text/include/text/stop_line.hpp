// The test that ends a list or a run of groups at a STOP line.
#pragma once

#include <string_view>

namespace text {

// Whether a line trimmed with trim_c is a stop_line: its first four characters
// read STOP in any letter case (STOPPED counts; S T O P does not).
// buf (in): the trimmed line (any length; one shorter than four is no STOP line).
[[nodiscard]] bool is_stop_line(std::string_view buf);

}  // namespace text
