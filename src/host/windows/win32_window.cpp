/*
 * Wraps one native top-level window in an object. openWindow registers the shared class and
 * creates the window, passing the object along; staticWindowProc stores that pointer in the
 * window's user data and from then on routes messages to the virtual handleMessage. Destruction
 * can start from closeWindow or from the system, and both ways meet in closeWindow, which
 * therefore has to bear being entered again. The class registration and the object count are plain
 * process-wide variables without locking, so windows belong on one thread.
 */
#include "win32_window.h"

#include "dpi_scaling.h"
#include "module_symbol.h"
#include "resource.h"
#include "title_bar_theme.h"

#include <shellscalingapi.h>

namespace lirafon::host {

namespace {

constexpr wchar_t windowClassName[] = L"LIRAFON_HOST_WINDOW";

// Shared by every Win32Window of the process.
int liveWindows = 0;
bool classRegistered = false;

unsigned dpiOfMonitor(HMONITOR monitor)
{
    UINT dpiX = 0;
    UINT dpiY = 0;
    // The fallback of 96 leaves logical sizes unscaled.
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0)
        return baseDpi;
    return dpiX;
}

// Lets the system scale the title bar and borders with the monitor's DPI, where User32 has the
// function (Windows 10 1607 and later).
void enableNonClientDpiScaling(HWND window)
{
    const HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    using EnableNonClientDpiScaling = BOOL WINAPI(HWND);
    if (auto* enable = moduleSymbol<EnableNonClientDpiScaling>(user32, "EnableNonClientDpiScaling"))
        enable(window);
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window()
{
    // Counts objects, not native windows, so the class stays registered while an object closes its
    // window and opens another.
    ++liveWindows;
}

Win32Window::~Win32Window()
{
    // Counted down first, so that closeWindow can find zero and unregister the class. An onClosing
    // override no longer runs from here, as the derived part is already gone.
    --liveWindows;
    closeWindow();
}

bool Win32Window::registerWindowClass()
{
    if (classRegistered)
        return true;
    WNDCLASSW windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &Win32Window::staticWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = windowClassName;
    classRegistered = RegisterClassW(&windowClass) != 0;
    return classRegistered;
}

void Win32Window::unregisterWindowClassWhenUnused()
{
    // Fails while a window of the class still exists (a destruction under way); the last
    // closeWindow unregisters it then.
    if (liveWindows == 0 && classRegistered && UnregisterClassW(windowClassName, GetModuleHandleW(nullptr)))
        classRegistered = false;
}

bool Win32Window::openWindow(const std::wstring& title, Point origin, Size size)
{
    closeWindow();
    if (!registerWindowClass())
        return false;

    // The unscaled origin picks the monitor, whose DPI then scales everything: at 144 DPI, origin
    // 10, 10 and size 1280 x 720 become 15, 15 and 1920 x 1080.
    const HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    const unsigned dpi = dpiOfMonitor(monitor);
    const HWND window = CreateWindowExW(
        0, windowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, scaleForDpi(origin.x, dpi), scaleForDpi(origin.y, dpi),
        scaleForDpi(size.width, dpi), scaleForDpi(size.height, dpi), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    applyTitleBarTheme(window);
    return onCreate();
}

void Win32Window::closeWindow()
{
    onClosing();
    if (m_window) {
        // Sends WM_DESTROY before it returns, and that handler clears m_window and calls
        // closeWindow again. The null handle stops a second DestroyWindow, but onClosing runs
        // twice, so overrides must allow repeated calls.
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    unregisterWindowClassWhenUnused();
}

void Win32Window::attachContent(HWND content)
{
    m_content = content;
    // The parent comes first, since MoveWindow places a child relative to its parent's client
    // area.
    SetParent(content, m_window);
    fillClientArea(content);
    SetFocus(content);
}

void Win32Window::fillClientArea(HWND content) const
{
    const RECT frame = clientBounds();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
}

RECT Win32Window::clientBounds() const
{
    RECT frame = {};
    GetClientRect(m_window, &frame);
    return frame;
}

bool Win32Window::reveal()
{
    return ShowWindow(m_window, SW_SHOWNORMAL) != 0;
}

bool Win32Window::onCreate()
{
    return true;
}

LRESULT CALLBACK Win32Window::staticWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* that = static_cast<Win32Window*>(creation->lpCreateParams);
        // Messages that arrive before WM_NCCREATE find no pointer here and go to DefWindowProcW
        // below.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(that));
        enableNonClientDpiScaling(window);
        // Set already here because handlers can run before CreateWindowExW returns.
        that->m_window = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* that = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return that->handleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        // The system is already destroying the window, so the handle is cleared to keep
        // closeWindow from destroying it again.
        m_window = nullptr;
        closeWindow();
        if (m_quitWhenDestroyed)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        // The suggested rectangle is already in physical pixels for the new DPI, so it must not go
        // through scaleForDpi.
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (m_content)
            fillClientArea(m_content);
        return 0;
    case WM_ACTIVATE:
        // DefWindowProcW would give the focus to the top-level window instead of its content.
        if (m_content)
            SetFocus(m_content);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

} // namespace lirafon::host
