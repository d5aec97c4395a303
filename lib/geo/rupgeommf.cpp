#include "geo/rupgeommf.hpp"
