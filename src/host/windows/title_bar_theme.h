#pragma once

#include <windows.h>

namespace lirafon::host {

// Draws the window's title bar dark or light as the user's app mode asks; leaves it as it is
// when the mode cannot be read.
void applyTitleBarTheme(HWND window);

} // namespace lirafon::host
