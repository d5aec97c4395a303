#include "geo/rupgeomf.hpp"
