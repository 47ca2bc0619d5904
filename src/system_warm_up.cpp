#include "system_warm_up.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <GL/gl.h>
#include <GL/glx.h>
#include <fontconfig/fontconfig.h>

namespace lirafon {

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

QByteArray glText(GLenum name)
{
    return QByteArray(reinterpret_cast<const char*>(glGetString(name)));
}

// Makes a context on a one-pixel buffer and reads what the driver says of itself; none when no
// context can be made. The first context also sets up the driver's code generation, which Qt's
// own contexts then find ready.
std::optional<OpenGlDriver> readDriver(Display* display, GLXFBConfig config)
{
    std::optional<OpenGlDriver> driver;
    GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    GLXPbuffer buffer = context ? glXCreatePbuffer(display, config, size) : 0;
    if (buffer && glXMakeContextCurrent(display, buffer, buffer, context)) {
        driver = OpenGlDriver{glText(GL_RENDERER), glText(GL_VENDOR), glText(GL_VERSION),
                              QByteArray(glXGetClientString(display, GLX_VENDOR))};
        glXMakeContextCurrent(display, None, None, nullptr);
    }
    if (buffer)
        glXDestroyPbuffer(display, buffer);
    if (context)
        glXDestroyContext(display, context);
    return driver;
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
    m_graphics = std::thread([this, display] {
        const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT | GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                  None};
        int count = 0;
        GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
        if (!configs)
            return;
        if (count > 0)
            m_driver = readDriver(display, configs[0]);
        XFree(configs);
    });
}

SystemWarmUp::~SystemWarmUp()
{
    join();
}

void SystemWarmUp::join()
{
    for (std::thread* thread : {&m_fonts, &m_graphics}) {
        if (thread->joinable())
            thread->join();
    }
}

void SystemWarmUp::finish()
{
    join();
    // Qt's own switch for skipping its test; set only where the test could but say yes.
    if (m_driver && m_driver->allowsThreadedRendering() && !qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK"))
        qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
}

} // namespace lirafon
