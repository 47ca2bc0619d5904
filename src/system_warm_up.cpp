#include "system_warm_up.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <GL/gl.h>
#include <GL/glx.h>
#include <GL/glxext.h>
#include <cstring>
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

// What a Mesa driver says of itself without a context (GLX_MESA_query_renderer); none from
// another driver.
std::optional<OpenGlDriver> queryMesaDriver(Display* display)
{
    const int screen = DefaultScreen(display);
    const char* extensions = glXQueryExtensionsString(display, screen);
    if (!extensions || !std::strstr(extensions, "GLX_MESA_query_renderer"))
        return std::nullopt;
    using QueryInteger = Bool (*)(Display*, int, int, int, unsigned int*);
    using QueryString = const char* (*)(Display*, int, int, int);
    const auto integer = reinterpret_cast<QueryInteger>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXQueryRendererIntegerMESA")));
    const auto string = reinterpret_cast<QueryString>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXQueryRendererStringMESA")));
    unsigned int release[3] = {};
    if (!integer || !string || !integer(display, screen, 0, GLX_RENDERER_VERSION_MESA, release))
        return std::nullopt;
    return OpenGlDriver{QByteArray(string(display, screen, 0, GLX_RENDERER_DEVICE_ID_MESA)),
                        QByteArray(string(display, screen, 0, GLX_RENDERER_VENDOR_ID_MESA)),
                        "Mesa " + QByteArray::number(release[0]) + '.' + QByteArray::number(release[1]),
                        QByteArray(glXGetClientString(display, GLX_VENDOR))};
}

} // namespace

SystemWarmUp::SystemWarmUp()
{
    Display* display = nullptr;
    if (drawsThroughGlx()) {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        display = x11 ? x11->display() : nullptr;
    }
    // Written before any thread of ours runs: the libraries read the environment on them.
    if (display && !qEnvironmentVariableIsSet("QT_OPENGL_NO_SANITY_CHECK")) {
        qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
        m_answersQtsTest = true;
    }

    // Reads the configuration files and font caches once; Qt's font database finds them loaded.
    m_fonts = std::thread([] { FcInit(); });

    if (!display)
        return;
    // Asking the display for its frame-buffer configurations loads the driver and sets up its
    // screen, kept for the display's life; Qt asks again for the window and finds them ready.
    // Qt made Xlib thread-safe (XInitThreads) before it opened the display.
    std::promise<std::optional<OpenGlDriver>> known;
    m_driver = known.get_future();
    m_graphics = std::thread([display, known = std::move(known)]() mutable {
        const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT | GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                  None};
        int count = 0;
        GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
        // Mesa answers at once; the context then made only warms the driver up.
        const std::optional<OpenGlDriver> queried = configs ? queryMesaDriver(display) : std::nullopt;
        if (queried)
            known.set_value(queried);
        std::optional<OpenGlDriver> read = configs && count > 0 ? readDriver(display, configs[0]) : std::nullopt;
        if (!queried)
            known.set_value(std::move(read));
        if (configs)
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
    if (m_fonts.joinable())
        m_fonts.join();
    if (!m_driver.valid())
        return;
    const std::optional<OpenGlDriver> driver = m_driver.get();
    if (!m_answersQtsTest || (driver && driver->allowsThreadedRendering()))
        return;
    // Once no thread of ours reads the environment.
    join();
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
}

} // namespace lirafon
