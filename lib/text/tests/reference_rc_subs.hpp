// The field readers as they were before they kept the last line's fields (see
// reference_rc_subs.cpp); same arguments and results as text::rcc, rcf, rci.
#pragma once

#include <string>
#include <string_view>

namespace reference {

void rcc(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, std::string& C, int& NC, int& ibgn, int& iend);
void rcf(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, float& F, int& ibgn, int& iend, int& ISTAT);
void rci(int KPARM, std::string_view CSTR_IN, int NCSTR_IN, int& I, int& ibgn, int& iend, int& ISTAT);

}  // namespace reference
