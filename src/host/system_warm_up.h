#pragma once

#include <thread>

// Sets up, on threads of their own while the application starts, the system libraries that the
// window's first frame needs: the font configuration and, under X11, the OpenGL driver. Both are
// otherwise set up on the way to that frame (a software OpenGL driver takes tens of
// milliseconds); done beside the application's own start, the window finds them ready.
class SystemWarmUp
{
public:
    // Call once the QGuiApplication exists: the driver is set up for its display connection.
    SystemWarmUp();
    // Waits for the threads; the driver's uses the application's display connection.
    ~SystemWarmUp();
    SystemWarmUp(const SystemWarmUp&) = delete;
    SystemWarmUp& operator=(const SystemWarmUp&) = delete;

private:
    std::thread m_fonts;
    std::thread m_graphics;
};
