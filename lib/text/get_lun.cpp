#include "text/get_lun.hpp"
