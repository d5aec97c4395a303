#include "text/upstr.hpp"
