// Input/output units: numbered text files and the console.
//
// Units 10 to 99 are connected to files by open_input / open_output and
// disconnected by close_unit; the console is unit 5 for reading and unit 6 for
// writing and is always connected. Lines are read whole: the line end (LF, or
// CR LF) is never part of the text; a last line without a line end is still a
// line. Written lines end with LF.
//
// A failure to open, read, write or close a file or to write the console is an
// unhandled failure of kind io_error, naming the file and the system's reason;
// any use of a unit that is not connected is one of kind out_of_bounds
// (failure.hpp). Every write, the final flush and the close are checked.
//
// Output (results files and the console) is gathered in a 64 KiB block per
// unit and written a block at a time; a terminal gets each line at once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/code_location.hpp"

namespace rt {

inline constexpr int console_in = 5;
inline constexpr int console_out = 6;
inline constexpr int first_file_unit = 10;
inline constexpr int last_file_unit = 99;

// Set up the console; the first call of every program, before any file is
// opened. Any of descriptors 0, 1 and 2 that is closed is opened on /dev/null,
// so that no file the run opens can take the console's place. A console pipe
// closed by its reader (SIGPIPE) or a file-size limit (SIGXFSZ) no longer ends
// the run silently: the write fails and is reported like any failed write.
void start_console();

// Whether start_console found the console output on the null device, so that
// a trace of millions of lines nobody can read need not be formed. Decided by
// the device of descriptor 1, never by a name; false before start_console
// (and so in any test that captures the console).
[[nodiscard]] bool console_discarded();

// Whether `lun` is connected to a file (the console units always are).
bool unit_connected(int lun);

// Whether a file of this name exists (an empty name names none).
bool file_exists(std::string_view name);

// Connect `lun` to an existing file, positioned at its first line.
void open_input(int lun, std::string_view name);

// Connect `lun` to the run's output file: created when it does not exist,
// otherwise written again from its first line. However the run ends (normally,
// by a refusal or by a failure), the file ends after the last whole line this
// run wrote: nothing of an older file remains, and what a failed write left of
// a line is cut off. An existing file is cut when the first line is written,
// or when the unit is closed having written none; until then abandon_unit
// leaves it as it was.
// A regular file is locked while it is connected: when another run holds it,
// the run is refused (" The results file NAME is being written by another
// run; QUITTING!", status 1) before anything of the file is touched.
void open_output(int lun, std::string_view name);

// The most a line read keeps. A longer line is read no further than that (it
// may never end: a stream without line ends), so that memory and time stay
// bounded whatever the input; last_line_cut tells, and the readers of the
// suite then end the run (fail_line_too_long).
inline constexpr std::size_t max_line_kept = std::size_t(1) << 20;

// Read the next line of `lun` (a file unit or console_in); the line end is
// removed and at most max_line_kept characters are kept (the rest of a longer
// line is passed over by the next read). `line` views the unit's own buffer
// and stays valid until the next read or close of `lun`. Returns false at the
// end of the file, with `line` empty.
bool read_line(int lun, std::string_view& line);

// The same, copied into `line`.
bool read_line(int lun, std::string& line);

// Whether the last line read from `lun` was longer than max_line_kept.
bool last_line_cut(int lun);

// End the run for the line read last from `lun`, longer than max_line_kept:
// "line 4 of m2.ctl is longer than 1048576 characters, more than READER
// takes" (status 4). `reader` says which read: "a free-form read".
[[noreturn]] void fail_line_too_long(int lun, std::string_view reader,
                                     rt::code_location where = rt::code_location::current());

// Step `lun` back one line: the next read returns the line read last again
// (whatever the file is: a regular file, a pipe, a terminal). Only the most
// recent line can be stepped back to; a second step back does nothing.
void step_back(int lun);

// How many lines of `lun` have been read so far; a step back counts back.
long lines_read(int lun);

// What an input is called in messages: its file name, or "console input".
std::string input_name(int lun);

// Where the line read last from `lun` stands, for messages: "line 57 of m2.ctl".
std::string line_origin(int lun);

// The message for an input of `lun` that ended too soon, `what` saying what was
// still expected: "end of m2.ctl after line 12, where a value is still expected".
std::string end_of_input_message(int lun, std::string_view what);

// Write `text` as one line of `lun`.
void write_line(int lun, std::string_view text);

// Write `text` to the console without a line end and flush it, so that the
// answer is typed on the same line.
void write_prompt(std::string_view text);

// Write what the console output holds (before a failure report on standard
// error, or before the console is read).
void flush_console();

// Disconnect `lun`, writing what was gathered; an output file then ends after
// its last whole line (see open_output). Closing a unit that is not connected
// does nothing.
void close_unit(int lun);

// Disconnect output unit `lun` without touching its file: nothing gathered is
// written, and a file that was there keeps what it held, when no line has
// been written yet (a results file refused as one of the run's inputs).
void abandon_unit(int lun);

// Close every connected unit and flush the console; done at every end of the run.
void close_all_units();

// From now on a failed write, flush, cut or close is no longer reported: the
// run is already ending by a failure, whose report must not loop. Files are
// still written, cut back to whole lines and closed.
void stop_checking_writes();

}  // namespace rt
