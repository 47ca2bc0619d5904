#pragma once

#include "opengl_driver.h"

#include <future>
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
    // the process's environment is settled: the libraries read it on their threads. Under GLX it
    // takes over Qt's own test of the driver: Qt makes a throw-away context when the first window
    // is made, only to decide whether Qt Quick may draw on a thread of its own.
    SystemWarmUp();
    // Waits for the threads; the driver's uses the application's display connection.
    ~SystemWarmUp();
    SystemWarmUp(const SystemWarmUp&) = delete;
    SystemWarmUp& operator=(const SystemWarmUp&) = delete;

    // Waits for the fonts and until the driver is known; call before the first window is made. Where Qt's test
    // would have refused a render thread, or the driver could not be read, Qt Quick draws on the
    // main thread as Qt would have had it. The driver's set-up may go on meanwhile.
    void finish();

private:
    void join();

    std::thread m_fonts;
    std::thread m_graphics;
    // Whether Qt's test was turned off here, and so is ours to answer.
    bool m_answersQtsTest = false;
    // What the driver said, when it could be read.
    std::future<std::optional<OpenGlDriver>> m_driver;
};

} // namespace lirafon
