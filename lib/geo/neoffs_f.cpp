#include "geo/neoffs_f.hpp"
