/*
 * Exercises the actions that lead from a screen to the player: importing a picked file, importing
 * pasted text and opening a stored document. The fixture joins a real database, file store,
 * library, player and router to a fake file dialog and a test window. A successful action loads
 * the document in the player, hands its id to the bind callback and shows /player; a failed one
 * leaves the route alone. Tests therefore read the library, the player, the route and the snack
 * side by side.
 */
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/local/file_store.h"
#include "data/repositories/library_repository.h"
#include "features/library/library_actions.h"
#include "features/library/library_controller.h"
#include "router/app_router.h"
#include "support/data_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/file_faults.h"
#include "support/file_helpers.h"
#include "support/held_workers.h"
#include "support/idle_player.h"
#include "support/run_task.h"
#include "support/screen_window.h"
#include "support/virtual_clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class LibraryActionsTest : public ::testing::Test
{
protected:
    // Writes the file and makes it the dialog's answer. The answer stays until it is replaced, so
    // a second import without another pick chooses the same file again.
    QString pick(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        m_dialogs.answer = path;
        return path;
    }

    // The paths of the pages on the root stack and on the library tab.
    QStringList rootPaths() const { return pathsOf(m_router.rootPages()); }
    // A page whose map has no path, or an empty one, gives an empty string. The bottom page of the
    // root stack appears that way in the expected lists.
    static QStringList pathsOf(const QVariantList& pages)
    {
        QStringList paths;
        for (const QVariant& page : pages)
            paths.append(page.toMap().value(u"path"_qs).toString());
        return paths;
    }

    QString playerDocument() const { return m_player.content() ? m_player.content()->document.id : QString(); }

    // The order of these members matters: later ones take references to earlier ones when built,
    // and reverse destruction takes them down before what they refer to.
    QTemporaryDir m_dir;
    FileStore m_store = FileStore::create();
    std::unique_ptr<AppDatabase> m_database = openDatabase();
    VirtualClock m_clock;
    FakeFileDialogs m_dialogs;
    LibraryRepository m_repository{*m_database, m_store, FilePickerService(m_dialogs), m_clock};
    LibraryController m_library{m_repository};
    IdlePlayer m_idle{m_clock};
    PlayerController& m_player = m_idle.player;
    AppRouter m_router{[] { return true; }};
    QStringList m_bound;
    // Ids given to the bind callback collect in m_bound, so a test can tell which documents were
    // bound and how many times.
    LibraryActions m_actions{m_library, m_player, [this](const QString& id) { m_bound.append(id); }, m_router};
    ScreenWindow m_screen;
};

} // namespace

TEST_F(LibraryActionsTest, AnImportedFileOpensInThePlayerOverTheCurrentScreen)
{
    m_router.go(u"/library"_qs);
    pick(u"cours.txt"_qs, "Un cours à écouter.");
    runTask(m_actions.importAndOpen(m_screen.context()));

    ASSERT_EQ(m_library.documentCount(), 1);
    const QString id = m_library.documents().first().id();
    EXPECT_EQ(playerDocument(), id);
    EXPECT_EQ(m_bound, QStringList{id});
    EXPECT_EQ(m_router.location(), u"/player"_qs);
    EXPECT_FALSE(m_screen.snackShown());
    // The player was pushed over the library, so going back finds the library again.
    EXPECT_TRUE(m_router.pop());
    EXPECT_EQ(m_router.location(), u"/library"_qs);

    // The same file again, from the home screen too: the duplicate snack, and it opens.
    m_router.go(u"/home"_qs);
    runTask(m_actions.importAndOpen(m_screen.context()));
    EXPECT_EQ(m_screen.snackText(), u"Ce document est déjà dans votre bibliothèque."_qs);
    EXPECT_EQ(m_screen.snackTone(), SnackTone::neutral);
    // The duplicate has been reported by the snack and is no longer kept on the controller.
    EXPECT_FALSE(m_library.duplicate());
    EXPECT_EQ(m_library.documentCount(), 1);
    EXPECT_EQ(m_router.location(), u"/player"_qs);
}

TEST_F(LibraryActionsTest, AFailedImportSnacksItsTitleExceptOnTheHomeScreen)
{
    // The 4000 characters exceed the limit of 1500 set in the loop, so storing them fails. The
    // picked file is written here, before the limit applies, because it would not fit under it
    // either.
    pick(u"long.txt"_qs, QByteArray(4000, 'a'));
    for (const QString& from : {u"/library"_qs, u"/home"_qs}) {
        SCOPED_TRACE(from.toStdString());
        m_router.go(from);
        {
            // The files cannot be written.
            const FileSizeLimit limit(1500);
            runTask(m_actions.importAndOpen(m_screen.context()));
        }
        EXPECT_EQ(m_library.documentCount(), 0);
        // A failed import leaves no partial document folder behind.
        EXPECT_EQ(entriesOf(m_store.library()), QStringList());
        EXPECT_EQ(m_router.location(), from);
        // From /home the failure stays on the controller and no snack appears. From /library it is
        // shown as a snack and taken off the controller.
        if (from == u"/home") {
            EXPECT_FALSE(m_screen.snackShown());
            ASSERT_TRUE(m_library.failure());
            EXPECT_EQ(m_library.failure()->kind(), FailureKind::storageFull);
        } else {
            EXPECT_EQ(m_screen.snackText(), u"Impossible d’enregistrer ce document"_qs);
            EXPECT_EQ(m_screen.snackTone(), SnackTone::error);
            EXPECT_FALSE(m_library.failure());
            // Hidden so that the next pass, from /home, can check that no snack appears.
            m_screen.snacks()->hide();
        }
    }

    // A closed dialog shows nothing anywhere.
    m_library.dismissFailure();
    m_router.go(u"/library"_qs);
    // Without an answer the dialog counts as closed with no file chosen.
    m_dialogs.answer.reset();
    runTask(m_actions.importAndOpen(m_screen.context()));
    EXPECT_FALSE(m_screen.snackShown());
    EXPECT_FALSE(m_library.failure());
}

TEST_F(LibraryActionsTest, ReportsAndNavigatesOnceTheScreenIsClosed)
{
    m_router.go(u"/library"_qs);
    pick(u"cours.txt"_qs, "Un cours.");
    m_dialogs.hold();
    // A QCoro task starts when it is called, so this import is already waiting on the held dialog
    // when the second one is tried.
    QCoro::Task<> importing = m_actions.importAndOpen(m_screen.context());
    // A second import meanwhile does nothing.
    runTask(m_actions.importAndOpen(m_screen.context()));
    EXPECT_FALSE(m_screen.snackShown());
    // The screen goes while the dialog is still open. The import has to finish without it and
    // still navigate.
    m_screen.closeScreen();
    m_dialogs.release();
    runTask(std::move(importing));
    EXPECT_EQ(m_router.location(), u"/player"_qs);
    EXPECT_EQ(m_library.documentCount(), 1);
}

TEST_F(LibraryActionsTest, PastedTextTakesThePlaceOfThePasteScreen)
{
    m_router.go(u"/library"_qs);
    m_router.push(u"/coller"_qs);
    // Blank text is refused: the call returns false and the paste screen stays, so the user can go
    // on editing.
    EXPECT_FALSE(runTask(m_actions.importPastedTextAndOpen(m_screen.context(), u"   "_qs, u""_qs)));
    EXPECT_EQ(m_screen.snackText(), u"Ce fichier ne contient aucun texte lisible"_qs);
    EXPECT_EQ(m_screen.snackTone(), SnackTone::error);
    EXPECT_FALSE(m_library.failure());
    EXPECT_EQ(m_router.location(), u"/coller"_qs);

    EXPECT_TRUE(runTask(m_actions.importPastedTextAndOpen(m_screen.context(), u"Un poème."_qs, u""_qs)));
    // Two entries, not three: the player replaced /coller instead of being pushed over it.
    EXPECT_EQ(rootPaths(), (QStringList{u""_qs, u"/player"_qs}));

    m_router.push(u"/coller"_qs);
    // Once trimmed, the text equals the stored poem, so it is a duplicate in spite of its
    // different title.
    EXPECT_TRUE(runTask(m_actions.importPastedTextAndOpen(m_screen.context(), u"  Un poème.\n"_qs, u"Autre"_qs)));
    EXPECT_EQ(m_screen.snackText(), u"Ce texte était déjà dans votre bibliothèque."_qs);
    // The first player stays on the stack, and the second takes the place of the second paste
    // screen.
    EXPECT_EQ(rootPaths(), (QStringList{u""_qs, u"/player"_qs, u"/player"_qs}));
    EXPECT_EQ(m_library.documentCount(), 1);
}

TEST_F(LibraryActionsTest, AFailedOpeningSnacksAndStaysAndADoubleOpeningShowsOnePlayer)
{
    Document stored = sampleDocument(u"doc-1"_qs);
    // Inserted straight into the database with no text file, which makes the first opening fail.
    DocumentDao(*m_database).insertDocument(stored, {});
    m_library.refresh();
    m_router.go(u"/library"_qs);

    runTask(m_actions.openDocument(m_screen.context(), u"doc-1"_qs));
    EXPECT_EQ(m_screen.snackText(), u"Ce document n’est plus disponible"_qs);
    EXPECT_FALSE(m_library.failure());
    EXPECT_EQ(m_router.location(), u"/library"_qs);

    m_store.writeText(u"doc-1"_qs, u"Le texte retrouvé."_qs);
    // Holds background work back, so the first opening is still unfinished when the second is
    // asked for.
    HeldWorkers workers;
    QCoro::Task<> first = m_actions.openDocument(m_screen.context(), u"doc-1"_qs);
    // This returns while the workers are held, so it cannot be waiting for the first opening to
    // end.
    runTask(m_actions.openDocument(m_screen.context(), u"doc-1"_qs));
    workers.release();
    runTask(std::move(first));
    EXPECT_EQ(rootPaths(), (QStringList{u""_qs, u"/player"_qs}));
    EXPECT_EQ(playerDocument(), u"doc-1"_qs);
    EXPECT_EQ(m_bound, QStringList{u"doc-1"_qs});
}
