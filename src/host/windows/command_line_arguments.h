#pragma once

#include "utf16_to_utf8.h"

#include <string>
#include <vector>

namespace lirafon::host {

// The arguments of a split command line after the program name, each in UTF-8 (an argument
// that cannot be converted becomes an empty text), in order. A missing list gives none.
std::vector<std::string> argumentsAfterProgramName(const Utf16Unit* const* arguments, int count);

} // namespace lirafon::host
