#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibrary>
#include <QPixmap>
#include <QSocketNotifier>
#include <QWindow>
#include <array>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// The host program: loads the application library from the "data" folder beside it, opens
// its window and runs the event loop until the window is closed.
namespace {

struct ViewController;
using Create = ViewController* (*)(const char* const*, int);
using Window = QWindow* (*)(ViewController*);
using RegisterPlugin = void (*)(ViewController*, const char*);
using Destroy = void (*)(ViewController*);

// The platform back-ends, registered in this order.
constexpr std::array<const char*, 4> platformPlugins = {"file_selector", "text_to_speech", "audio_recorder", "sqlite"};

int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT close the window like the user does, so the application shuts down in order.
void closeOnTerminate(QWindow* window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        window->close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lirafon"));
    // The desktop matches the window to lirafon.desktop (its name, icon and grouping).
    QGuiApplication::setDesktopFileName(QStringLiteral("lirafon"));

    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app.so")));
    auto create = reinterpret_cast<Create>(library.resolve("lirafon_view_controller_create"));
    auto window = reinterpret_cast<Window>(library.resolve("lirafon_view_controller_window"));
    auto registerPlugin = reinterpret_cast<RegisterPlugin>(library.resolve("lirafon_view_controller_register_plugin"));
    auto destroy = reinterpret_cast<Destroy>(library.resolve("lirafon_view_controller_destroy"));
    if (!create || !window || !registerPlugin || !destroy) {
        std::fprintf(stderr, "lirafon: %s\n", qPrintable(library.errorString()));
        return 1;
    }

    // The window's icon is the logo, which comes with the application library's resources,
    // there now. It is decoded on a thread of its own while the application builds its window.
    // Read as the PNG it is: without that, every installed image plugin is loaded and asked
    // first.
    QImage logo;
    std::jthread readingLogo([&logo] {
        QImageReader reader(QStringLiteral(":/assets/images/lirafon_logo.png"), "png");
        reader.setAutoDetectImageFormat(false);
        logo = reader.read();
    });

    // Every argument after the program name, as the application's entry point receives them.
    std::vector<const char*> arguments(argv + std::min(argc, 1), argv + argc);
    ViewController* view = create(arguments.data(), int(arguments.size()));
    if (!view)
        return 1;
    for (const char* plugin : platformPlugins)
        registerPlugin(view, plugin);

    readingLogo.join();
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(logo)));
    QWindow* main = window(view);
    main->setTitle(QStringLiteral("Lirafon"));
    // The smallest window in which every screen still works.
    main->setMinimumSize(QSize(360, 480));
    main->setGeometry(10, 10, 1280, 720);
    closeOnTerminate(main);
    main->show();
    application.exec();
    destroy(view);
    return 0;
}
