#include "text/skip.hpp"
