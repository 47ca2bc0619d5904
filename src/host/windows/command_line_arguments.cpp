/*
 * Copies a split command line into UTF-8 texts, starting at index 1 so that the program name stays
 * out.
 */
#include "command_line_arguments.h"

namespace lirafon::host {

std::vector<std::string> argumentsAfterProgramName(const Utf16Unit* const* arguments, int count)
{
    std::vector<std::string> out;
    if (!arguments)
        return out;
    for (int i = 1; i < count; ++i)
        out.push_back(wideToUtf8(arguments[i]));
    return out;
}

} // namespace lirafon::host
