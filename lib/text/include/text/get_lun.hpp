// Free input/output unit.
#pragma once

namespace text {

// lun (out): the highest unit number from 99 down to 10 that is not connected
// to a file; -1 when all 90 are connected. Only asks: nothing is opened or reserved.
void get_lun(int& lun);

}  // namespace text
