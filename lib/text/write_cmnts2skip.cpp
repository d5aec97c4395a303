#include "text/write_cmnts2skip.hpp"
