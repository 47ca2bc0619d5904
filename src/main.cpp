#include <QtQml/qqmlextensionplugin.h>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(LirafonPlugin)

// The application library's entry points, reached by the host program through a C ABI.
extern "C" {

__attribute__((visibility("default"))) QWindow* lirafon_create_window()
{
    auto* window = new QQuickWindow;
    window->setTitle(QStringLiteral("Lirafon"));
    window->setGeometry(10, 10, 1280, 720);
    return window;
}

__attribute__((visibility("default"))) void lirafon_destroy_window(QWindow* window)
{
    delete window;
}
}
