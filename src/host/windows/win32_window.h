#pragma once

#include <string>
#include <windows.h>

namespace lirafon::host {

// A plain top-level window whose messages go to an overridable handler. The window class is
// registered with the first window and unregistered when the last Win32Window is gone.
class Win32Window
{
public:
    struct Point
    {
        int x;
        int y;
    };
    struct Size
    {
        int width;
        int height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window, not yet visible, with the origin and size in logical pixels scaled
    // for the monitor nearest the origin. False when it cannot be created or onCreate fails.
    bool openWindow(const std::wstring& title, Point origin, Size size);
    // Destroys the window (onClosing first).
    void closeWindow();
    // Makes the window's destruction end the message loop.
    void setQuitWhenDestroyed(bool quit) { m_quitWhenDestroyed = quit; }
    // Makes the child fill the client area, following its size, and gives it the focus.
    void attachContent(HWND content);
    RECT clientBounds() const;
    // Shows the window in its normal state; true when it was visible before.
    bool reveal();

protected:
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    // Called once the native window exists, before openWindow returns.
    virtual bool onCreate();
    // Called when the window is being destroyed.
    virtual void onClosing() {}

private:
    static LRESULT CALLBACK staticWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static bool registerWindowClass();
    static void unregisterWindowClassWhenUnused();
    void fillClientArea(HWND content) const;

    HWND m_window = nullptr;
    HWND m_content = nullptr;
    bool m_quitWhenDestroyed = false;
};

} // namespace lirafon::host
