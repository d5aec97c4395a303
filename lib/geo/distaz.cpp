#include "geo/distaz.hpp"
