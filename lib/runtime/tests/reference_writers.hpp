// The free-form reals and the scientific field as written before the integer
// route of the rounded digits (see reference_writers.cpp).
#pragma once

#include <string>

namespace reference {

[[nodiscard]] std::string list_real(float v);
[[nodiscard]] std::string list_real(double v);
[[nodiscard]] std::string format_scientific(float v, int w, int d);

}  // namespace reference
