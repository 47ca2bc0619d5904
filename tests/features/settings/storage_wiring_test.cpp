/*
 * Checks that deleting everything reaches the whole application: database, player, preferences,
 * library, device folders and route. The storage controller is built without arguments here, so it
 * works on the running application instead of the logged callbacks of its own tests. The tests
 * first fill the profile through the repositories and controllers, then delete, then look at each
 * part. Playback runs on a virtual clock, so time passes when a test advances it.
 */
#include "app.h"
#include "app_view.h"
#include "data/local/app_database.h"
#include "data/local/sqlite_statement.h"
#include "data/repositories/library_repository.h"
#include "data/services/preferences_service.h"
#include "features/files/files_controller.h"
#include "features/library/library_controller.h"
#include "features/player/player_controller.h"
#include "features/settings/appearance_controller.h"
#include "features/settings/storage_controller.h"
#include "router/app_router.h"
#include "support/fake_speech_engine.h"
#include "support/file_helpers.h"
#include "support/held_workers.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;
using namespace lirafon::test;

namespace {

// The whole application on a temporary profile, with a speech engine driven in virtual time.
class StorageWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppView::Options options;
        options.clock = &clock;
        options.speechEngine = [this] {
            auto engine = std::make_unique<FakeSpeechEngine>(clock);
            // The engine is handed over to the application, and this plain pointer is kept to
            // report words through it. It is valid only as long as the view lives.
            speech = engine.get();
            return engine;
        };
        view = AppView::create(std::move(options));
        ASSERT_TRUE(view && view->app());
    }

    LirafonApp& app() { return *view->app(); }

    QString importText(const QString& text)
    {
        // Goes straight to the repository, so the library controller is refreshed by hand to learn
        // of the new document. An outcome other than an imported document makes std::get throw,
        // which fails the test.
        const ImportOutcome outcome = runTask(app().libraryRepository().importPastedText(text, {}));
        app().libraryController().refresh();
        return std::get<ImportedDocument>(outcome).document.id;
    }

    // Adds up the rows of each table the database lists, so 0 means that all of them are empty and
    // no table can hide behind another.
    qint64 rowsLeft()
    {
        qint64 rows = 0;
        for (const char* table : AppDatabase::tables) {
            // The table's name is joined into the text because SQL takes no bound parameter in its
            // place.
            SqliteStatement count =
                app().database().connection().prepare(std::string("SELECT COUNT(*) AS n FROM ") + table);
            rows += count.first([](const SqliteStatement& row) { return row.integer("n"); }).value_or(0);
        }
        return rows;
    }

    // Declared before the view and so destroyed after it: the application and its speech engine
    // both hold on to this clock.
    VirtualClock clock;
    FakeSpeechEngine* speech = nullptr;
    std::unique_ptr<AppView> view;
};

} // namespace

TEST_F(StorageWiringTest, DeletingEverythingWhileADocumentPlaysLeavesANewInstallationAndTheUsersFiles)
{
    const QString mine = QDir::homePath() + u"/Documents/mine.txt"_qs;
    writeFile(mine, "à moi");
    PreferencesService& preferences = app().preferences();
    preferences.markOnboardingCompleted();
    // Dark and English both differ from the defaults, otherwise the reset checked at the end could
    // not be seen.
    app().appearanceController().setModeByName(u"dark"_qs);
    app().appearanceController().setLanguageByCode(u"en"_qs);
    const QString id = importText(u"Un texte à écouter jusqu’au bout, mot après mot."_qs);
    // The inner task loads the document from the library and the outer one gives it to the player.
    runTask(app().player().open(runTask(app().libraryRepository().open(id))));
    app().player().requestPlay();
    clock.advance(0);
    // A word reported by the engine moves the reading forward, as speech would, so the deletion
    // meets a document in progress.
    speech->reportWord(u"texte"_qs);
    // A device folder on the shelf.
    app().database().connection().execute("INSERT INTO storage_folders (tree_uri, document_id, name, granted_at) "
                                          "VALUES ('/f', '/f', 'f', 1)");
    app().filesController().refresh();
    // Both must be true beforehand, or finding them false after the deletion would prove nothing.
    ASSERT_TRUE(app().filesController().hasFolders());
    ASSERT_TRUE(app().libraryController().continueReading());
    app().router().go(u"/settings/storage"_qs);

    StorageController storage;
    EXPECT_TRUE(runTask(storage.deleteEverything()));
    // Later position saves and session records find nothing to write.
    clock.advance(10'000);
    // Real time as well as virtual: the event loop turns once more, so that late writes would have
    // landed before the rows are counted.
    QTest::qWait(20);

    EXPECT_FALSE(app().player().content());
    EXPECT_EQ(rowsLeft(), 0);
    EXPECT_EQ(app().appearanceController().modeName(), u"system");
    EXPECT_EQ(app().appearanceController().languageCode(), QString());
    EXPECT_FALSE(preferences.readLanguage());
    EXPECT_EQ(app().router().location(), u"/onboarding");
    EXPECT_EQ(app().libraryController().documentCount(), 0);
    EXPECT_FALSE(app().libraryController().continueReading());
    EXPECT_FALSE(app().filesController().hasFolders());
    EXPECT_EQ(app().filesController().countAll(), 0);
    // The user's own file lies outside the application's folders and has to keep its content.
    EXPECT_EQ(readFile(mine), "à moi");
}

TEST_F(StorageWiringTest, DeletingEverythingWaitsForARunningImport)
{
    app().preferences().markOnboardingCompleted();
    app().libraryController();
    StorageController storage;
    // Empty while the deletion runs, then its result, so that “not finished” and “refused” stay
    // apart.
    std::optional<bool> deleted;
    {
        // The import writes its files on a worker, which waits here.
        HeldWorkers held;
        QCoro::Task<std::optional<Document>> importing =
            app().libraryController().importPastedText(u"Un texte importé pendant la suppression."_qs, {});
        // The import has to be under way before the deletion is asked for, or there would be
        // nothing to wait for.
        ASSERT_TRUE(app().libraryController().importing());
        // The lambda is a coroutine and captures nothing: its references are parameters, kept in
        // the coroutine's own frame, and lead to variables declared outside this block.
        auto deleting = [](StorageController& storage, std::optional<bool>& deleted) -> QCoro::Task<> {
            deleted = co_await storage.deleteEverything();
        };
        // A QCoro task starts at once and runs to its first suspension, so the deletion is already
        // waiting when this line ends.
        QCoro::Task<> running = deleting(storage, deleted);
        QTest::qWait(50);
        EXPECT_TRUE(storage.busy());
        // Still marked as completed, so the deletion is busy but has not yet erased the
        // preferences.
        EXPECT_TRUE(app().preferences().hasCompletedOnboarding());
        held.release();
        QTRY_VERIFY(deleted.has_value());
        // Both tasks are brought to their end inside the block, before their handles go away.
        QCoro::waitFor(std::move(running));
        QCoro::waitFor(std::move(importing));
    }
    EXPECT_TRUE(*deleted);
    EXPECT_FALSE(app().libraryController().importing());
    // The document imported meanwhile went with the rest.
    EXPECT_EQ(app().libraryController().documentCount(), 0);
    EXPECT_EQ(rowsLeft(), 0);
    EXPECT_EQ(app().router().location(), u"/onboarding");
}
