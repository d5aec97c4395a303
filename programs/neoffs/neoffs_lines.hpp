// The lines of the neoffs results that carry numbers.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A results line: the label, then each value as a blank and a 10-column field
// with 5 decimals.
[[nodiscard]] std::string values_line(std::string_view label, std::initializer_list<float> values);
