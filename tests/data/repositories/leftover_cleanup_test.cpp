/*
 * Checks the cleanup of files that an interrupted run can leave in the library, the cache and the
 * preferences folder, and the locks by which running instances see each other. The first test lays
 * out files to keep beside files to remove, runs the cleanup once and compares the folder
 * listings. The second takes and releases locks in one shared folder.
 */
#include "data/local/app_database.h"
#include "data/local/document_dao.h"
#include "data/local/file_store.h"
#include "data/repositories/leftover_cleanup.h"
#include "data/services/preferences_store.h"
#include "support/data_fixture.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lirafon;
using namespace lirafon::test;

TEST(LeftoverCleanup, RemovesWhatNoRowOwnsAndKeepsTheRest)
{
    const FileStore store = FileStore::create();
    const std::unique_ptr<AppDatabase> database = openDatabase();
    Document kept = sampleDocument(u"lz1-kept"_qs);
    kept.originalName = u"cours.pdf"_qs;
    DocumentDao(*database).insertDocument(kept, {});
    const QString folder = store.documentDir(kept.id);
    // A random-looking suffix does not condemn a file by itself: notes.txt.AbCdEf stays, while the
    // suffixed copies of the text, the original and a page photo go.
    const QStringList keptFiles{u"original.pdf"_qs, u"text.txt"_qs, u"pages/page-001.jpg"_qs, u"notes.txt.AbCdEf"_qs};
    for (const QString& name :
         keptFiles + QStringList{u"text.txt.AbCdEf"_qs, u"original.pdf.XyzUvw"_qs, u"pages/page-001.jpg.QwErTy"_qs})
        writeFile(folder + u'/' + name, "x");
    // A folder whose import never committed its row, and one whose name is no id at all.
    writeFile(store.library() + u"/lz2-orphan/text.txt"_qs, "x");
    writeFile(store.library() + u"/pas un id/garde.txt"_qs, "x");
    // Temporary copies, one folder of them a link that must go without what it points to.
    QTemporaryDir outside;
    writeFile(outside.filePath(u"ailleurs.txt"_qs), "x");
    writeFile(store.cacheDirectory() + u"/device/123-livre.epub"_qs, "x");
    // The cleanup must remove the link itself; following it would delete files outside the cache.
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(),
                        QFile::encodeName(store.cacheDirectory() + u"/scan"_qs).constData()),
              0);
    writeFile(store.cacheDirectory() + u"/autre.bin"_qs, "x");
    const QString preferences = PreferencesStore::defaultPath();
    writeFile(preferences, "{}");
    writeFile(preferences + u".aBcDeF"_qs, "{");

    LeftoverCleanup::removeLeftovers(store, *database);

    // Only the folder named like an id and without a row is gone.
    EXPECT_EQ(entriesOf(store.library()), (QStringList{u"lz1-kept"_qs, u"pas un id"_qs}));
    EXPECT_EQ(entriesOf(folder),
              (QStringList{u"notes.txt.AbCdEf"_qs, u"original.pdf"_qs, u"pages"_qs, u"text.txt"_qs}));
    EXPECT_EQ(entriesOf(folder + u"/pages"_qs), QStringList{u"page-001.jpg"_qs});
    EXPECT_EQ(entriesOf(store.cacheDirectory()), QStringList{u"autre.bin"_qs});
    EXPECT_TRUE(QFile::exists(outside.filePath(u"ailleurs.txt"_qs)));
    EXPECT_EQ(entriesOf(QFileInfo(preferences).absolutePath()), QStringList{u"preferences.json"_qs});
}

TEST(LeftoverCleanup, AnInstanceSeesTheOthersThatRun)
{
    const QString folder = LeftoverCleanup::instancesFolder(FileStore::create());
    // Held by pointer so that the test can release this lock while the second stays alive.
    auto first = std::make_unique<LeftoverCleanup::InstanceLock>(folder);
    const LeftoverCleanup::InstanceLock second(folder);
    EXPECT_TRUE(first->held());
    EXPECT_TRUE(second.held());
    EXPECT_TRUE(first->othersRunning());
    EXPECT_TRUE(second.othersRunning());
    first.reset();
    // Releasing a lock also removes its file, leaving the second instance's alone.
    EXPECT_FALSE(second.othersRunning());
    EXPECT_EQ(entriesOf(folder).size(), 1);

    // What an instance killed before letting go leaves: a file nobody holds, whatever its name.
    writeFile(folder + u"/ended.lock"_qs, "");
    writeFile(folder + u"/ended.taking"_qs, "");
    // Looking for others also deletes the files that nobody holds.
    EXPECT_FALSE(second.othersRunning());
    EXPECT_EQ(entriesOf(folder).size(), 1);
}
