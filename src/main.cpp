#include "app.h"
#include "core/i18n/app_language.h"
#include "core/utils/clock.h"
#include "core/widgets/strings_bridge.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/services/audio_focus_service.h"
#include "data/services/preferences_service.h"
#include "features/settings/appearance_controller.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LirafonPlugin)

using namespace lirafon;

namespace {

const QUrl mainView(u"qrc:/qt/qml/Lirafon/features/shell/Main.qml"_qs);
const QUrl startupFailureView(u"qrc:/qt/qml/Lirafon/features/shell/StartupFailureApp.qml"_qs);

// The application's view: its engine and window, and the root of everything behind it.
struct ViewController
{
    // Declared before the engine so that the view tree goes first at tear-down.
    std::unique_ptr<LirafonApp> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

// The interface language follows the appearance choice, or the system when none is chosen.
void followLanguage(QQmlApplicationEngine& engine, AppearanceController& appearance)
{
    auto* strings = engine.singletonInstance<StringsBridge*>(u"Lirafon"_qs, u"Strings"_qs);
    auto apply = [strings, &appearance] {
        const QString chosen = appearance.languageCode();
        strings->setLanguage(AppLanguages::resolve(chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen),
                                                   QLocale::system().uiLanguages()));
    };
    apply();
    QObject::connect(&appearance, &AppearanceController::changed, strings, apply);
}

// Opens storage, then the audio session, and makes the root; any failure to open storage
// gives the start-up failure page and nothing else.
void start(ViewController& view)
{
    std::unique_ptr<PreferencesService> preferences;
    std::unique_ptr<FileStore> fileStore;
    std::unique_ptr<AppDatabase> database;
    try {
        preferences = std::make_unique<PreferencesService>(PreferencesService::create());
        fileStore = std::make_unique<FileStore>(FileStore::create());
        database = AppDatabase::open(fileStore->databasePath());
    } catch (...) {
        view.engine->load(startupFailureView);
        return;
    }
    auto audioFocus = std::make_unique<AudioFocusService>();
    audioFocus->configure();
    view.app = std::make_unique<LirafonApp>(std::move(preferences), std::move(fileStore), std::move(database),
                                            std::move(audioFocus), Clock::system());
    followLanguage(*view.engine, *view.app->appearanceController());
    view.engine->load(mainView);
}

} // namespace

// The C interface through which the host program drives the application library.
extern "C" {

// Makes the engine and the view, running the application's start-up. The arguments are the
// command line after the program name, in UTF-8; the application ignores them.
__attribute__((visibility("default"))) ViewController* lirafon_view_controller_create(const char* const*, int)
{
    auto view = std::make_unique<ViewController>();
    view->engine = std::make_unique<QQmlApplicationEngine>();
    // Nothing of the interface is fetched from the network.
    view->engine->setNetworkAccessManagerFactory(nullptr);
    start(*view);
    const QList<QObject*> roots = view->engine->rootObjects();
    view->window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!view->window)
        return nullptr;
    return view.release();
}

__attribute__((visibility("default"))) QWindow* lirafon_view_controller_window(ViewController* view)
{
    return view->window;
}

// Registers one platform back-end under its plugin name.
__attribute__((visibility("default"))) void lirafon_view_controller_register_plugin(ViewController* view,
                                                                                    const char* name)
{
    if (view->app)
        view->app->registerPlugin(QString::fromUtf8(name));
}

__attribute__((visibility("default"))) void lirafon_view_controller_destroy(ViewController* view)
{
    delete view;
}
}
