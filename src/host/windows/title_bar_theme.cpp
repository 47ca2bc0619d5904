/*
 * Reads the user's app mode from the registry, lets darkTitleBarFor decide, and passes the
 * decision to the desktop window manager.
 */
#include "title_bar_theme.h"

#include "title_bar_choice.h"

#include <dwmapi.h>

namespace lirafon::host {

namespace {

// The desktop window manager's immersive dark-mode attribute (DWMWA_USE_IMMERSIVE_DARK_MODE).
constexpr DWORD immersiveDarkModeAttribute = 20;

// Gives nullopt on any failure, including a value that is not a DWORD, which RRF_RT_REG_DWORD
// refuses.
std::optional<std::uint32_t> appsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

} // namespace

void applyTitleBarTheme(HWND window)
{
    const std::optional<bool> dark = darkTitleBarFor(appsUseLightTheme());
    if (!dark)
        return;
    // The attribute is read as a four-byte BOOL, so a C++ bool must not be passed in its place.
    const BOOL enabled = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, immersiveDarkModeAttribute, &enabled, sizeof(enabled));
}

} // namespace lirafon::host
