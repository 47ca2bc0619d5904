#include "app.h"
#include "app_view.h"

#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using lirafon::AppView;

// The C interface through which the host program drives the application library.
extern "C" {

// Makes the engine and the view, running the application's start-up. The arguments are the
// command line after the program name, in UTF-8; the application ignores them.
__attribute__((visibility("default"))) AppView* lirafon_view_controller_create(const char* const*, int)
{
    return AppView::create().release();
}

__attribute__((visibility("default"))) QWindow* lirafon_view_controller_window(AppView* view)
{
    return view->window();
}

// Registers one platform back-end under its plugin name.
__attribute__((visibility("default"))) void lirafon_view_controller_register_plugin(AppView* view, const char* name)
{
    if (view->app())
        view->app()->registerPlugin(QString::fromUtf8(name));
}

__attribute__((visibility("default"))) void lirafon_view_controller_destroy(AppView* view)
{
    delete view;
}
}
