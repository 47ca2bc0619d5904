#include "app_view.h"

#include "app.h"
#include "core/i18n/app_language.h"
#include "core/theme/theme_controller.h"
#include "core/utils/clock.h"
#include "core/widgets/packaged_image_provider.h"
#include "core/widgets/shadow_image_provider.h"
#include "core/widgets/strings_bridge.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/leftover_cleanup.h"
#include "data/services/audio_focus_service.h"
#include "data/services/preferences_service.h"
#include "features/player/lirafon_audio_handler.h"
#include "features/settings/appearance_controller.h"
#include "system_warm_up.h"

#include <QLocale>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <malloc.h>

namespace lirafon {

namespace {

const QUrl mainView(u"qrc:/qt/qml/Lirafon/features/shell/Main.qml"_qs);
const QUrl startupFailureView(u"qrc:/qt/qml/Lirafon/features/shell/StartupFailureApp.qml"_qs);

// The theme and the interface language follow the appearance choice; without a chosen language
// the interface speaks the system's.
void followAppearance(QQmlApplicationEngine& engine, AppearanceController& appearance)
{
    auto* strings = engine.singletonInstance<StringsBridge*>(qmlTypeId("Lirafon", 1, 0, "Strings"));
    auto* theme = engine.singletonInstance<ThemeController*>(qmlTypeId("Lirafon", 1, 0, "Theme"));
    if (!strings || !theme)
        return;
    auto apply = [strings, theme, &appearance](ThemeController::Change change) {
        theme->setAppearanceMode(appearance.mode(), change);
        const QString chosen = appearance.languageCode();
        strings->setLanguage(AppLanguages::resolve(chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen),
                                                   QLocale::system().uiLanguages()));
    };
    // Before the first frame, which shows the chosen theme at once; later changes are animated.
    apply(ThemeController::Change::instant);
    QObject::connect(&appearance, &AppearanceController::changed, strings,
                     [apply] { apply(ThemeController::Change::animated); });
}

// Settings of the toolkit made once, before the first engine exists: our controls are built on
// the Basic style (no other style is loaded); text is drawn with the desktop's own hinted glyphs,
// as the other windows of the desktop draw theirs (and far faster than distance fields when the
// machine draws in software); the few small images we show share a texture atlas of 512 × 512
// rather than Qt's default of 2048 × 1024 (8 MiB, allocated with the first image).
void prepareToolkit()
{
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    QQuickStyle::setStyle(u"Basic"_qs);
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
}

// Runs `step` once, on the event loop, after the window's first frame is out: for work that the
// first frame does not need.
template <typename Step>
void afterFirstFrame(QQuickWindow& window, QObject& context, Step step)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, &context, std::move(step),
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

// Start-up frees much of what it allocated (the views' compilation, decoded images, the engines'
// set-up), but the allocator keeps freed pages; once the first frame is out they go back to the
// system.
void releaseStartUpMemory(QQuickWindow& window)
{
    afterFirstFrame(window, window, [] { QTimer::singleShot(0, [] { malloc_trim(0); }); });
}

// The speech engine (a library of its own, which opens the sound system) and the media
// notification (the session bus, its name and objects) wait until the first frame is out: nothing
// needs them before, and the sound server and the bus can be slow to answer.
void startAudioLater(LirafonApp& app, QQuickWindow& window)
{
    afterFirstFrame(window, app, [&app, window = &window] {
        app.loadVoices();
        app.attachAudioHandler(startAudioService());
        if (LirafonAudioHandler* handler = app.audioHandler()) {
            // A click on the media notification brings the window forward.
            QObject::connect(handler, &MprisService::raiseRequested, window, [window] {
                window->show();
                window->raise();
                window->requestActivate();
            });
        }
    });
}

// Views load nothing from the network: only resources and local files get through.
class LocalOnly final : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& url, DataType) override
    {
        const QString scheme = url.scheme();
        return scheme == u"qrc" || scheme == u"file" || scheme.isEmpty() || scheme == u"image" ? url : QUrl();
    }
};

} // namespace

std::unique_ptr<AppView> AppView::create()
{
    return create(Options{});
}

std::unique_ptr<AppView> AppView::create(Options options)
{
    static LocalOnly localOnly;
    prepareToolkit();
    std::unique_ptr<AppView> view(new AppView);
    // After the toolkit's settings, which are made in the environment that these threads read.
    view->m_warmUp = std::make_unique<SystemWarmUp>();
    view->m_engine = std::make_unique<QQmlApplicationEngine>();
    view->m_engine->addUrlInterceptor(&localOnly);
    // Where the module's QML files are; Qt 6.4 does not look there by itself.
    view->m_engine->addImportPath(u"qrc:/qt/qml"_qs);
    view->m_engine->addImageProvider(QString::fromLatin1(PackagedImageProvider::name), new PackagedImageProvider);
    view->m_engine->addImageProvider(QString::fromLatin1(ShadowImageProvider::name), new ShadowImageProvider);
    view->start(std::move(options));
    const QList<QObject*> roots = view->m_engine->rootObjects();
    view->m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    if (!view->m_window)
        return nullptr;
    releaseStartUpMemory(*view->m_window);
    if (view->m_app)
        startAudioLater(*view->m_app, *view->m_window);
    return view;
}

AppView::~AppView()
{
    if (m_app)
        m_app->detach();
}

void AppView::start(Options options)
{
    std::unique_ptr<PreferencesService> preferences;
    std::unique_ptr<FileStore> fileStore;
    std::unique_ptr<AppDatabase> database;
    try {
        preferences = std::make_unique<PreferencesService>(PreferencesService::create());
        fileStore = std::make_unique<FileStore>(FileStore::create());
        database = AppDatabase::open(fileStore->databasePath());
    } catch (...) {
        // Whatever failed, the error itself is neither shown nor logged.
        m_engine->load(startupFailureView);
        return;
    }
    LeftoverCleanup::atStartUp(*fileStore, *database);
    auto audioFocus = std::make_unique<AudioFocusService>();
    audioFocus->configure();
    m_app = std::make_unique<LirafonApp>(std::move(preferences), std::move(fileStore), std::move(database), nullptr,
                                         std::move(audioFocus), options.clock ? *options.clock : Clock::system(),
                                         std::move(options.speechEngine), std::move(options.recognizer));
    {
        // The view's types load first, on the engine's loader thread, while the warm-up finishes
        // beside it; then the window is made. The engine keeps the loaded types for the load.
        const QQmlComponent types(m_engine.get(), mainView);
        m_warmUp->finish();
        m_engine->load(mainView);
    }
    // After the load, which registers the module's types; before the window is shown.
    followAppearance(*m_engine, m_app->appearanceController());
}

} // namespace lirafon
