#pragma once

#include "opengl_driver.h"

#include <optional>
#include <thread>

// Sets up, on threads of their own while the application starts, the system libraries that the
// window's first frame needs: the font configuration and, under X11, the OpenGL driver. Both are
// otherwise set up on the way to that frame (a software OpenGL driver takes tens of
// milliseconds); done beside the application's own start, the window finds them ready.
namespace lirafon {

class SystemWarmUp
{
public:
    // Call once the QGuiApplication exists (the driver is set up for its display connection) and
    // the process's environment is settled: the libraries read it on their threads.
    SystemWarmUp();
    // Waits for the threads; the driver's uses the application's display connection.
    ~SystemWarmUp();
    SystemWarmUp(const SystemWarmUp&) = delete;
    SystemWarmUp& operator=(const SystemWarmUp&) = delete;

    // Waits for the threads, then spares Qt its own test of the driver when the warm-up already
    // read what that test looks for: Qt makes a throw-away context when the first window is made,
    // only to decide whether Qt Quick may draw on a thread of its own. Call before the first
    // window is made, while no other thread reads the environment.
    void finish();

private:
    void join();

    std::thread m_fonts;
    std::thread m_graphics;
    // What the driver said, when a context could be made on it.
    std::optional<OpenGlDriver> m_driver;
};

} // namespace lirafon
