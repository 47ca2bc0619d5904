#pragma once

namespace lirafon {

// Page padding shared by every screen.
struct AppSpacing
{
    // Left and right padding of a page for the available width (none above and below).
    static constexpr double pageHorizontal(double width) { return width >= 600 ? 32 : 20; }
};

} // namespace lirafon
