#include "system_warm_up.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <GL/glx.h>
#include <fontconfig/fontconfig.h>

namespace {

// Whether Qt Quick draws through GLX: the X11 platform, its default GL integration and the
// scene graph's default (OpenGL) back-end.
bool drawsThroughGlx()
{
    if (QGuiApplication::platformName() != u"xcb")
        return false;
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    if (!integration.isEmpty() && integration != "xcb_glx")
        return false;
    const QByteArray backend = qgetenv("QSG_RHI_BACKEND");
    return qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && (backend.isEmpty() || backend == "opengl");
}

} // namespace

SystemWarmUp::SystemWarmUp()
{
    // Reads the configuration files and font caches once; Qt's font database finds them loaded.
    m_fonts = std::thread([] { FcInit(); });

    if (!drawsThroughGlx())
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    // Asking the display for its frame-buffer configurations loads the driver and sets up its
    // screen, kept for the display's life; Qt asks again for the window and finds them ready.
    // Qt made Xlib thread-safe (XInitThreads) before it opened the display.
    m_graphics = std::thread([display] {
        const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
        int count = 0;
        if (GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count))
            XFree(configs);
    });
}

SystemWarmUp::~SystemWarmUp()
{
    for (std::thread* thread : {&m_fonts, &m_graphics}) {
        if (thread->joinable())
            thread->join();
    }
}
