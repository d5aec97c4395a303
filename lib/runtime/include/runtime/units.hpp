// Input/output units: numbered text files and the console.
//
// Units 10 to 99 are connected to files by open_input / open_output and
// disconnected by close_unit; the console is unit 5 for reading and unit 6 for
// writing and is always connected. Lines are read whole: the line end (LF, or
// CR LF) is never part of the text; a last line without a line end is still a
// line. Written lines end with LF.
//
// A failure to open, read or write a file, and any use of a unit that is not
// connected, is an unhandled failure (failure.hpp).
#pragma once

#include <string>
#include <string_view>

namespace rt {

inline constexpr int console_in = 5;
inline constexpr int console_out = 6;
inline constexpr int first_file_unit = 10;
inline constexpr int last_file_unit = 99;

// Set up the console; the first call of every program, before any file is
// opened. Any of descriptors 0, 1 and 2 that is closed is opened on /dev/null,
// so that no file the run opens can take the console's place; console output to
// a file or a pipe is buffered in large blocks, a terminal keeps its line
// buffering.
void start_console();

// Whether `lun` is connected to a file (the console units always are).
bool unit_connected(int lun);

// Whether a file of this name exists (an empty name names none).
bool file_exists(std::string_view name);

// Connect `lun` to an existing file, positioned at its first line.
void open_input(int lun, std::string_view name);

// Connect `lun` to the run's output file: created when it does not exist,
// otherwise written again from its first line; when it is closed it ends after
// the last line this run wrote, so nothing of an older, longer file remains.
void open_output(int lun, std::string_view name);

// Read the next whole line of `lun` into `line` (any length, line end removed).
// Returns false at the end of the file, with `line` left empty.
bool read_line(int lun, std::string& line);

// Step `lun` back one line: the next read returns the line read last, all of it.
// Only the most recent line can be stepped back to.
void step_back(int lun);

// Write `text` as one line of `lun`.
void write_line(int lun, std::string_view text);

// Write `text` to the console without a line end and flush it, so that the
// answer is typed on the same line.
void write_prompt(std::string_view text);

// Disconnect `lun`, flushing what was written. Closing a unit that is not
// connected does nothing.
void close_unit(int lun);

// Close every connected unit and flush the console; done at every end of the run.
void close_all_units();

// The name a unit is connected to, for messages ("console" for units 5 and 6).
std::string unit_name(int lun);

}  // namespace rt
