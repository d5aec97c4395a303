// Field readers: the KPARM-th blank- or comma-separated field of a line.
//
// Fields are separated by a run of blanks or by one comma with optional blanks
// around it; tabs count as blanks; a field_label (text up to and including the
// first ">" of a field) is dropped. Only the first NCSTR_IN (at most 500)
// characters of CSTR_IN are examined; columns beyond CSTR_IN count as blanks.
// Outputs other than ISTAT (and NC for rcc) change only when a field is found
// and converted. NCSTR_IN above 500 writes one warning line on the console and
// changes nothing.
//
// ISTAT: 0 converted; 1 the line has fewer than KPARM fields; 2 the field is
// empty; 3 the value text is not a valid number or does not fit the type.
#pragma once

#include <string>
#include <string_view>

// Text field: C (out) the value text, left-aligned, padded or cut to C's length;
// NC (out) its full length, 0 for no field, an empty field or a lone label;
// ibgn, iend (out) its first and last column.
void rcc(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, std::string& C, int& NC, int& ibgn, int& iend);

// Real field, converted by the fixed-width real input of width 15 (the whole
// value text is converted; only its first ten significant digits count).
void rcf(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, float& F, int& ibgn, int& iend, int& ISTAT);

// Integer field, converted by the fixed-width integer input of width 12.
void rci(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, int& I, int& ibgn, int& iend, int& ISTAT);

// Every tab among the first nchar characters of string becomes a blank.
void tabs_rmv(std::string& string, int nchar);
