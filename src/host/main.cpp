#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QWindow>
#include <cstdio>

// The host program: loads the application library from the "data" folder beside it,
// shows the window it makes and runs the event loop until that window is closed.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);

    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app.so")));
    using CreateWindow = QWindow* (*)();
    using DestroyWindow = void (*)(QWindow*);
    auto create = reinterpret_cast<CreateWindow>(library.resolve("lirafon_create_window"));
    auto destroy = reinterpret_cast<DestroyWindow>(library.resolve("lirafon_destroy_window"));
    if (!create || !destroy) {
        std::fprintf(stderr, "lirafon: %s\n", qPrintable(library.errorString()));
        return 1;
    }
    QWindow* window = create();
    if (!window)
        return 1;
    window->show();
    const int code = application.exec();
    destroy(window);
    return code == 0 ? 0 : 1;
}
