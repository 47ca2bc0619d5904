#include "app.h"

#include "core/utils/clock.h"
#include "core/utils/guarded_task.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/services/audio_focus_service.h"
#include "data/services/ocr_service.h"
#include "data/services/preferences_service.h"
#include "features/settings/appearance_controller.h"
#include "features/shell/dialog_broker.h"
#include "router/app_router.h"

namespace lirafon {

namespace {
LirafonApp* running = nullptr;
}

LirafonApp::LirafonApp(std::unique_ptr<PreferencesService> preferences, std::unique_ptr<FileStore> fileStore,
                       std::unique_ptr<AppDatabase> database, std::unique_ptr<AudioFocusService> audioFocus,
                       Clock& clock, QObject* parent)
    : QObject(parent), m_preferences(std::move(preferences)), m_fileStore(std::move(fileStore)),
      m_database(std::move(database)), m_audioFocus(std::move(audioFocus)), m_clock(clock)
{
    running = this;
}

LirafonApp::~LirafonApp()
{
    // The shared objects go first, in the reverse order of their making; each step runs even
    // when one before it failed.
    callGuarded([&] { m_appearance.reset(); });
    callGuarded([&] {
        if (m_ocr)
            m_ocr->dispose();
        m_ocr.reset();
    });
    callGuarded([&] { m_router.reset(); });
    callGuarded([&] { m_database->close(); });
    if (running == this)
        running = nullptr;
}

LirafonApp& LirafonApp::current()
{
    Q_ASSERT(running);
    return *running;
}

DialogBroker& LirafonApp::dialogs()
{
    if (!m_dialogs)
        m_dialogs = std::make_unique<DialogBroker>();
    return *m_dialogs;
}

AppRouter* LirafonApp::router()
{
    if (!m_router)
        m_router = std::make_unique<AppRouter>([this] { return m_preferences->hasCompletedOnboarding(); });
    return m_router.get();
}

OcrService& LirafonApp::ocr()
{
    if (!m_ocr)
        m_ocr = std::make_unique<OcrService>();
    return *m_ocr;
}

AppearanceController* LirafonApp::appearanceController()
{
    if (!m_appearance)
        m_appearance = std::make_unique<AppearanceController>(*m_preferences);
    return m_appearance.get();
}

} // namespace lirafon
