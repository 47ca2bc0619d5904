#pragma once

#include "features/files/files_actions.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "files_fixture.h"
#include "router/app_router.h"
#include "support/idle_player.h"
#include "support/run_task.h"
#include "support/screen_window.h"

namespace lirafon::test {

// The device-file actions over the files fixture, with the library, a player and a router as the
// device screens use them, and a window for their snacks.
class FilesActionsFixture : public FilesFixture
{
protected:
    void SetUp() override { m_router.go(u"/library"_qs); }

    // Adds a real folder through the chooser.
    void add(const QString& path)
    {
        m_dialogs.folderAnswer = path;
        runTask(m_actions.addStorageFolder(m_screen.context()));
    }

    LibraryController m_libraryState{m_library};
    IdlePlayer m_idle{m_clock};
    PlayerController& m_player = m_idle.player;
    AppRouter m_router{[] { return true; }};
    LibraryActions m_libraryActions{m_libraryState, m_player, {}, m_router};
    FilesActions m_actions{m_files, m_libraryActions};
    ScreenWindow m_screen;
};

} // namespace lirafon::test
