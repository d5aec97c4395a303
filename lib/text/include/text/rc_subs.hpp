// Field readers: the KPARM-th blank- or comma-separated field of a line.
//
// Fields are separated by a run of blanks or by one comma with optional blanks
// around it; tabs count as blanks; a comma after another comma (blanks between
// allowed) ends an empty field; blanks and commas at the end of the line never
// form a field. A field_label (text up to and including the first ">" of a
// field) is dropped. Only the first NCSTR_IN (at most 500) characters of
// CSTR_IN are examined; columns beyond CSTR_IN count as blanks.
// Outputs other than ISTAT (and NC for rcc) change only when a field is found
// and converted. NCSTR_IN above 500 writes one warning line on the console and
// changes nothing, ISTAT included. A field number below 1 names no field.
//
// The readers keep the last line they were given (its first NCSTR_IN
// characters, compared by content) with the fields found in it so far, so that
// reading several fields of one line walks it once. That state is one per
// thread (thread_local): readers on different threads never share it, and a
// caller on one thread sees the same results as with no state at all.
//
// ISTAT: 0 converted; 1 the line has fewer than KPARM fields (or none);
// 2 the field is empty; 3 the value text is not a valid number or does not fit
// the type.
//
// Common arguments:
//   KPARM (in): number of the field wanted, counted from 1.
//   CSTR_IN (in): the line; never changed.
//   NCSTR_IN (in): number of its characters to examine, 1 to 500 (0 or less: an empty line).
//   ibgn (out): first column of the field's value text (after any label).
//   iend (out): last column of the field.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace text {

// Text field.
// C (out): the value text, left-aligned, blank-padded or cut to C's own length.
// NC (out): the value text's full length; 0 for no field, an empty field or a
//   lone label (a lone label still sets C to blanks, ibgn = iend + 1).
void rcc(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, std::string& C, int& NC, int& ibgn, int& iend);

// Real field, by the fixed-width real input, applied to the whole value text:
// leading signs and zeros in any mixture ("-" anywhere among them: negative),
// digits with at most one point, an exponent (E, D or Q in either case with an
// optional sign, or a sign alone; no digits: 0), or INF / NAN after signs.
// Only the first ten significant digits enter the value, which is formed in
// double precision and rounded once to single. No significant digit gives 0,
// negative zero after a "-"; a magnitude below the single range gives the
// nearest single (possibly zero); one that rounds beyond it is ISTAT 3.
// F (out): the value, single precision.
void rcf(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, float& F, int& ibgn, int& iend, int& ISTAT);

// Integer field, by the fixed-width integer input, applied to the whole value
// text: leading signs and zeros in any mixture, then digits only.
// I (out): the value, -2147483648 to 2147483647 (beyond: ISTAT 3).
void rci(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, int& I, int& ibgn, int& iend, int& ISTAT);

// Tabs to blanks.
// string (in/out): text of any length, changed in place.
// nchar (in): number of leading characters to treat; 0 or less changes nothing,
//   more than the length treats the whole text.
void tabs_rmv(std::string& string, int nchar);
// The same on a character array (the field readers' work copy).
void tabs_rmv(std::span<char> string, int nchar);

}  // namespace text
