/*
 * Measures and wipes the space the program uses, on an installation opened from disk as at
 * start-up. The first test writes files of known sizes and checks which share of the report each
 * falls into. The second fills tables, folders and preferences, deletes everything, then opens a
 * second installation to see that nothing came back. Both also place files that are not the
 * program's own, which must be neither counted nor deleted.
 */
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/storage_repository.h"
#include "data/services/preferences_service.h"

#include "support/file_helpers.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace lirafon;
using test::entriesOf;
using test::writeFile;

namespace {

// The objects the start-up opens, in its order.
struct Installation
{
    // The order is needed as well as realistic: the database path comes from the file store, and
    // the storage repository is built from the three members above it.
    PreferencesService preferences = PreferencesService::create();
    FileStore fileStore = FileStore::create();
    std::unique_ptr<AppDatabase> database = AppDatabase::open(fileStore.databasePath());
    StorageRepository storage{*database, fileStore, preferences};
};

} // namespace

TEST(StorageRepository, ReportsEachShareOfTheSpaceUsed)
{
    Installation app;
    StorageReport report = test::runTask(app.storage.report());
    EXPECT_EQ(report.libraryBytes, 0);
    EXPECT_EQ(report.scansBytes, 0);
    EXPECT_EQ(report.recordingsBytes, 0);
    EXPECT_EQ(report.cacheBytes, 0);
    // A new database already takes up space, so this share is compared with the file store's own
    // figure and not with zero.
    EXPECT_EQ(report.databaseBytes, app.fileStore.databaseSize());
    EXPECT_GT(report.databaseBytes, 0);

    writeFile(app.fileStore.library() + u"/d-1/text.txt"_qs, QByteArray(300, 't'));
    // Photographed pages count as scans, wherever their document keeps them; a folder named
    // "pages" deeper down is just part of a document.
    writeFile(app.fileStore.library() + u"/d-2/original.txt"_qs, QByteArray(7, 'o'));
    writeFile(app.fileStore.library() + u"/d-2/pages/page-001.jpg"_qs, QByteArray(500, 'p'));
    writeFile(app.fileStore.library() + u"/d-2/pages/page-002.jpg"_qs, QByteArray(600, 'p'));
    writeFile(app.fileStore.library() + u"/d-1/extra/pages/x.jpg"_qs, QByteArray(3, 'x'));
    // A plain file called "pages" directly in the library. It belongs to no document and is no
    // folder of photographs, so its 2 bytes count as library.
    writeFile(app.fileStore.library() + u"/pages"_qs, QByteArray(2, 'l'));
    writeFile(app.fileStore.scans() + u"/s.jpg"_qs, QByteArray(20, 's'));
    writeFile(app.fileStore.recordings() + u"/r-1.m4a"_qs, QByteArray(4000, 'r'));
    writeFile(app.fileStore.cacheDirectory() + u"/device/x-a.pdf"_qs, QByteArray(1, 'c'));
    // Qt keeps its own files under the same cache location. They are not the program's to count,
    // so the cache share below stays at 1 byte.
    writeFile(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/qmlcache/x.qmlc"_qs, "qt's own");
    report = test::runTask(app.storage.report());
    // 312 bytes: the text, the original, the nested "pages" folder and the plain file.
    EXPECT_EQ(report.libraryBytes, 300 + 7 + 3 + 2);
    // 1120 bytes: the two photographed pages kept with d-2, plus the one file in the scans folder.
    EXPECT_EQ(report.scansBytes, 500 + 600 + 20);
    EXPECT_EQ(report.recordingsBytes, 4000);
    EXPECT_EQ(report.cacheBytes, 1);

    // Clearing the cache empties that share and leaves the recordings as they were.
    test::runTask(app.storage.clearCache());
    EXPECT_EQ(test::runTask(app.storage.report()).cacheBytes, 0);
    EXPECT_EQ(test::runTask(app.storage.report()).recordingsBytes, 4000);
}

TEST(StorageRepository, DeleteEverythingLeavesNoRowFileOrPreference)
{
    const QString outside = QDir::homePath() + u"/Documents"_qs;
    const QString qtCache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/qmlcache/x.qmlc"_qs;
    {
        // The block ends this installation before the next one opens, so the second has to read
        // its state from disk.
        Installation app;
        app.preferences.markOnboardingCompleted();
        app.preferences.writeLanguage(u"de"_qs);
        SqliteConnection& c = app.database->connection();
        c.execute("INSERT INTO documents (id, title, format, original_name, size_bytes, content_hash, char_count, "
                  "word_count, imported_at) VALUES ('d-1', 'Titre', 'pdf', 'cours.pdf', 10, 'ab', 100, 20, 1000)");
        c.execute(
            "INSERT INTO vocabulary (id, word, normalised, due_at, created_at) VALUES ('v-1', 'mot', 'mot', 1, 1)");
        c.execute("INSERT INTO storage_folders (tree_uri, document_id, name, granted_at) VALUES ('/f', '/f', 'f', 1)");
        writeFile(app.fileStore.library() + u"/d-1/text.txt"_qs, "texte");
        writeFile(app.fileStore.scans() + u"/s.jpg"_qs, "s");
        writeFile(app.fileStore.recordings() + u"/r-1.m4a"_qs, "r");
        writeFile(app.fileStore.cacheDirectory() + u"/device/x-a.pdf"_qs, "c");
        writeFile(outside + u"/mine.txt"_qs, "mine");
        writeFile(qtCache, "qt");
        // A link inside the cache that leads to the user's folder. The deletion has to remove the
        // link itself; following it would take mine.txt along.
        QFile::link(outside, app.fileStore.cacheDirectory() + u"/documents-link"_qs);

        test::runTask(app.storage.deleteEverything());

        // Going through the program's own list of tables means that a table added to the list is
        // checked here without a change to the test.
        for (const char* table : AppDatabase::tables) {
            SqliteStatement rows = c.prepare(std::string("SELECT COUNT(*) AS n FROM ") + table);
            rows.step();
            EXPECT_EQ(rows.integer("n"), 0) << table;
        }
        for (const QString& folder : {app.fileStore.library(), app.fileStore.scans(), app.fileStore.recordings(),
                                      app.fileStore.cacheDirectory()}) {
            // The folders must remain, empty, because the program goes on running and writes into
            // them again.
            EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
            EXPECT_EQ(entriesOf(folder), QStringList()) << folder.toStdString();
        }
        EXPECT_FALSE(app.preferences.hasCompletedOnboarding());
    }
    // The next start finds a new installation; nothing outside the program's folders moved.
    Installation restarted;
    EXPECT_FALSE(restarted.preferences.hasCompletedOnboarding());
    EXPECT_FALSE(restarted.preferences.readLanguage());
    // The schema version is pinned, so a change of version means changing this number too.
    EXPECT_EQ(restarted.database->connection().userVersion(), 6);
    EXPECT_EQ(entriesOf(outside), QStringList{u"mine.txt"_qs});
    EXPECT_TRUE(QFile::exists(qtCache));
}
