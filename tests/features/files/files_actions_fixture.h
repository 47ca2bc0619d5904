#pragma once

#include "data/services/audio_focus_service.h"
#include "data/services/preferences_service.h"
#include "features/files/files_actions.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "files_fixture.h"
#include "router/app_router.h"
#include "support/fake_audio_session.h"
#include "support/fake_speech_engine.h"
#include "support/run_task.h"
#include "support/screen_window.h"

namespace lirafon::test {

// The device-file actions over the files fixture, with the library, a player and a router as the
// device screens use them, and a window for their snacks.
class FilesActionsFixture : public FilesFixture
{
protected:
    void SetUp() override
    {
        m_focus.configure();
        m_router.go(u"/library"_qs);
    }

    // Adds a real folder through the chooser.
    void add(const QString& path)
    {
        m_dialogs.folderAnswer = path;
        runTask(m_actions.addStorageFolder(m_screen.context()));
    }

    LibraryController m_libraryState{m_library};
    FakeSpeechEngine m_speech{m_clock};
    PreferencesService m_preferences = PreferencesService::create();
    AudioFocusService m_focus{[] { return std::make_unique<FakeAudioSession>(); }};
    PlayerController m_player{m_speech,
                              m_preferences,
                              m_focus,
                              [] { return QStringList{u"fr-FR"_qs}; },
                              [](const QString&, const ReadingPosition&) {},
                              [](const SessionRecord&) {},
                              m_clock};
    AppRouter m_router{[] { return true; }};
    LibraryActions m_libraryActions{m_libraryState, m_player, {}, m_router};
    FilesActions m_actions{m_files, m_libraryActions};
    ScreenWindow m_screen;
};

} // namespace lirafon::test
