/*
 * Maps a stored 0 to true, any other number to false and a missing value to nullopt.
 */
#include "title_bar_choice.h"

namespace lirafon::host {

std::optional<bool> darkTitleBarFor(std::optional<std::uint32_t> appsUseLightTheme) noexcept
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

} // namespace lirafon::host
