#include "text/trim_c.hpp"
