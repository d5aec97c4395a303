#include "text/rc_subs.hpp"
