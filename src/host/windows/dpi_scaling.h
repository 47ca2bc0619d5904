#pragma once

namespace lirafon::host {

// The DPI at which a logical pixel is one physical pixel.
inline constexpr unsigned baseDpi = 96;

// Logical pixels as physical pixels on a monitor of the given DPI: scaled by dpi / 96 and
// truncated to a whole pixel.
int scaleForDpi(int logicalPixels, unsigned dpi) noexcept;

} // namespace lirafon::host
