#include "text/skipcmnt.hpp"
