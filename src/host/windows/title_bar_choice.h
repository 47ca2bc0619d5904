#pragma once

#include <cstdint>
#include <optional>

namespace lirafon::host {

// Whether the title bar is drawn dark for the user's "AppsUseLightTheme" value: dark exactly
// when it is 0, light for any other value, and no choice (the system default stays) when the
// value could not be read.
std::optional<bool> darkTitleBarFor(std::optional<std::uint32_t> appsUseLightTheme) noexcept;

} // namespace lirafon::host
