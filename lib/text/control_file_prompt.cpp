#include "text/control_file_prompt.hpp"
