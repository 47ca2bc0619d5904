#pragma once

#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "router/app_router.h"
#include "support/data_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/idle_player.h"
#include "support/run_task.h"
#include "support/screen_window.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

namespace lirafon::test {

// The library's controller and actions over a real store, a player and a router, as the
// library's screens use them, with a window for their snacks.
class LibraryUiTest : public ::testing::Test
{
protected:
    // A stored pasted text; its document.
    Document store(const QString& text)
    {
        const ImportOutcome outcome = runTask(m_repository.importPastedText(text, {}));
        m_library.refresh();
        return std::get<ImportedDocument>(outcome).document;
    }

    // Makes every write of that kind to the documents table fail, as a broken store would.
    void breakWrites(const std::string& statement)
    {
        m_database->connection().execute("CREATE TRIGGER broken BEFORE " + statement +
                                         " ON documents BEGIN SELECT RAISE(ABORT, 'broken'); END");
    }

    QStringList rootPaths() const
    {
        QStringList paths;
        for (const QVariant& page : m_router.rootPages())
            paths.append(page.toMap().value(u"path"_qs).toString());
        return paths;
    }
    int topRootKey() const { return m_router.rootPages().last().toMap().value(u"key"_qs).toInt(); }

    FileStore m_store = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = openDatabase();
    VirtualClock m_clock;
    FakeFileDialogs m_dialogs;
    LibraryRepository m_repository{*m_database, m_store, FilePickerService(m_dialogs), m_clock};
    LibraryController m_library{m_repository};
    IdlePlayer m_idle{m_clock};
    PlayerController& m_player = m_idle.player;
    AppRouter m_router{[] { return true; }};
    LibraryActions m_actions{m_library, m_player, {}, m_router};
    ScreenWindow m_screen;
};

} // namespace lirafon::test
