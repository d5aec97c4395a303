#include "distazdp.hpp"
