// A piece of input quoted in a failure message, short and harmless to show.
//
// Input may be any bytes of any length: a whole 1 MB line, or text holding an
// escape sequence that would act on the terminal showing the message. Quoted,
// it is cut to its first quoted_head_length bytes and every byte that is not
// printable ASCII shows as \xHH.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Number of leading bytes of a value that a message shows.
inline constexpr std::size_t quoted_head_length = 40;

// The text between double quotes, as a message shows it.
//   text in  any bytes
// Returns "text" when text is at most quoted_head_length bytes, otherwise its
// first quoted_head_length bytes then "..." inside the quotes. A control
// character (below 0x20, and 0x7f) or a byte above 127 shows as \x and two
// lower-case hex digits ("\x1b" for ESC, "\x09" for a tab). Every other byte,
// the backslash and the double quote included, shows as itself, so a short
// value of printable ASCII is quoted exactly as written.
[[nodiscard]] std::string quoted_value(std::string_view text);

}  // namespace rt
