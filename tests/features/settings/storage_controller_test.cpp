/*
 * Runs the storage controller on real files, a real database and real preferences, without any
 * QML. The controller gets three callbacks from the fixture: wait until nothing writes, release
 * the player, and start over. Each one logs a step, so the tests can compare the order in which an
 * action went through them. The gate holds an action in its waiting step for as long as a test
 * needs. Tests that need the result run the task to its end, while those that watch signals use
 * the start methods and then let the event loop turn.
 */
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/storage_repository.h"
#include "data/services/preferences_service.h"
#include "features/settings/storage_controller.h"
#include "support/file_faults.h"
#include "support/file_helpers.h"
#include "support/run_task.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lirafon;
using test::entriesOf;
using test::runTask;
using test::writeFile;

namespace {

// Stays open until shut, then until opened again: what a running import looks like to the
// storage page.
class Gate : public QObject
{
    Q_OBJECT

public:
    void shut() { m_open = false; }
    void open()
    {
        // Set before the signal, so that whoever is resumed by it, or asks during it, already
        // finds the gate open.
        m_open = true;
        emit opened();
    }
    QCoro::Task<> untilOpen()
    {
        // An open gate finishes the task without suspending. The flag has to be read first, as a
        // signal sent before the wait began would not come again.
        if (!m_open)
            co_await qCoro(this, &Gate::opened);
    }

signals:
    // The signal needs the code moc generates for this class. Since the class lives in a .cpp,
    // that code is included at the end of the file.
    void opened();

private:
    bool m_open = true;
};

// A temporary profile: the folders of a fresh installation, the database where the store looks
// for it (or elsewhere, so that everything measures 0), and a cleanup that logs its steps.
class StorageControllerTest : public ::testing::Test
{
protected:
    // The initialisers depend on the order in which the members are declared: the store gives the
    // database its path, and the repository takes the database, the store and the preferences.
    explicit StorageControllerTest(bool databaseInStore = true)
        : store(FileStore::create()), database(AppDatabase::open(databaseInStore ? store.databasePath() : elsewhere())),
          repository(*database, store, preferences)
    {}

    // SQLite creates a missing database file but not its folder, so the folder is made first.
    static QString elsewhere()
    {
        const QString folder = QDir::homePath() + u"/elsewhere"_qs;
        QDir().mkpath(folder);
        return folder + u"/other.db"_qs;
    }

    // The callbacks are matched by position. Two of them also log whether onboarding was still
    // completed when they ran: a release after the data has gone reads “release late”, and a new
    // start before it has gone reads “start over early”.
    StorageCleanup cleanup()
    {
        return StorageCleanup{
            [this] {
                // Logged when the wait is asked for, not when it ends, so the step is there even
                // while the gate is shut.
                steps.append(u"wait"_qs);
                return gate.untilOpen();
            },
            [this]() -> QCoro::Task<> {
                // The player lets go while the data is still there.
                steps.append(preferences.hasCompletedOnboarding() ? u"release"_qs : u"release late"_qs);
                return releaseNow();
            },
            [this] { steps.append(preferences.hasCompletedOnboarding() ? u"start over early"_qs : u"start over"_qs); },
        };
    }

    // A coroutine apart, so that the release callback remains an ordinary function: it logs its
    // step and returns this task, and no captured this has to outlive a suspension.
    static QCoro::Task<> releaseNow() { co_return; }

    std::unique_ptr<StorageController> controller()
    {
        return std::make_unique<StorageController>(repository, cleanup());
    }

    static void settle(int ms = 50) { QTest::qWait(ms); }

    // The order of these members matters in both directions. Each is built after those it uses,
    // and the repository is destroyed before the database it refers to.
    PreferencesService preferences = PreferencesService::create();
    FileStore store;
    std::unique_ptr<AppDatabase> database;
    StorageRepository repository;
    Gate gate;
    QStringList steps;
};

class EmptyStorageTest : public StorageControllerTest
{
protected:
    // With the database outside the store, its size counts as 0 as well, which a profile holding a
    // database could not give.
    EmptyStorageTest() : StorageControllerTest(false) {}
};

} // namespace

TEST_F(EmptyStorageTest, AllZeroGivesATotalOfZeroNoSegmentAndACacheOfZero)
{
    auto storage = controller();
    // No report is not the same as a report of zeros: before the first load there is nothing to
    // show, and afterwards five categories of 0 bytes.
    EXPECT_FALSE(storage->hasReport());
    EXPECT_FALSE(storage->loading());
    runTask(storage->load());
    ASSERT_TRUE(storage->hasReport());
    EXPECT_EQ(storage->totalBytes(), 0);
    EXPECT_EQ(storage->cacheBytes(), 0);
    EXPECT_TRUE(storage->segmentValues().isEmpty());
    const QVariantList categories = storage->categoryValues();
    ASSERT_EQ(categories.size(), 5);
    for (const QVariant& category : categories)
        EXPECT_EQ(category.toMap().value(u"bytes"_qs).toDouble(), 0);
}

TEST_F(StorageControllerTest, LoadingMeasuresEachCategoryWithThePhotographedPagesAsScans)
{
    // The two files lie in the same document's folder. The page below pages/ goes to the scans and
    // the text to the documents, so 300 and 1000 are kept apart.
    writeFile(store.library() + u"/d-1/text.txt"_qs, QByteArray(300, 't'));
    writeFile(store.library() + u"/d-1/pages/page-001.jpg"_qs, QByteArray(1000, 'p'));
    writeFile(store.recordings() + u"/r.m4a"_qs, QByteArray(40, 'r'));
    auto storage = controller();
    QSignalSpy loading(storage.get(), &StorageController::loadingChanged);
    runTask(storage->load());
    // Two changes make one load: to true as it begins, and back to false.
    EXPECT_EQ(loading.count(), 2);
    EXPECT_FALSE(storage->loading());
    ASSERT_TRUE(storage->report());
    EXPECT_EQ(storage->report()->libraryBytes, 300);
    EXPECT_EQ(storage->report()->scansBytes, 1000);
    EXPECT_EQ(storage->report()->recordingsBytes, 40);
    // 300 + 1000 + 40 = 1340 for the files. The database's size varies, so it is asked of the
    // store.
    EXPECT_EQ(storage->totalBytes(), double(1340 + store.databaseSize()));
    QStringList names;
    for (const QVariant& segment : storage->segmentValues())
        names.append(segment.toMap().value(u"name"_qs).toString());
    // The cache is empty and therefore missing from the segments.
    EXPECT_EQ(names, (QStringList{u"documents"_qs, u"scans"_qs, u"recordings"_qs, u"database"_qs}));
}

TEST_F(StorageControllerTest, EmptyingTheCacheGivesTheBytesFreedAndRemovesALinkAsALink)
{
    const QString outside = QDir::homePath() + u"/Documents"_qs;
    writeFile(outside + u"/mine.txt"_qs, "mine");
    writeFile(store.cacheDirectory() + u"/device/x-cours.pdf"_qs, QByteArray(2048, 'c'));
    // One link leads to a folder and one to a file: following the first would empty the user's
    // documents, and following the second would count or remove a file outside the cache.
    ASSERT_TRUE(QFile::link(outside, store.cacheDirectory() + u"/to-documents"_qs));
    ASSERT_TRUE(QFile::link(outside + u"/mine.txt"_qs, store.cacheDirectory() + u"/to-mine"_qs));
    auto storage = controller();
    runTask(storage->load());
    // Links are not counted: only the copy's 2 Ko.
    EXPECT_EQ(storage->cacheBytes(), 2048);

    EXPECT_EQ(runTask(storage->clearCache()), std::optional<qint64>(2048));
    EXPECT_EQ(storage->cacheBytes(), 0);
    EXPECT_EQ(entriesOf(store.cacheDirectory()), QStringList());
    EXPECT_EQ(entriesOf(outside), QStringList{u"mine.txt"_qs});
    EXPECT_EQ(test::readFile(outside + u"/mine.txt"_qs), "mine");
    // Emptying the cache only waits: the player is not released and nothing starts over.
    EXPECT_EQ(steps, QStringList{u"wait"_qs});
    EXPECT_FALSE(storage->busy());
}

TEST_F(StorageControllerTest, OneActionAtATimeAndEachWaitsUntilNothingWritesIntoTheFolders)
{
    writeFile(store.cacheDirectory() + u"/device/x.pdf"_qs, QByteArray(10, 'c'));
    auto storage = controller();
    runTask(storage->load());
    // Shut after the load, so that it is the clearing that stays in its waiting step, with the
    // file still on disk.
    gate.shut();
    QSignalSpy busy(storage.get(), &StorageController::busyChanged);
    QSignalSpy notCleared(storage.get(), &StorageController::cacheNotCleared);
    QSignalSpy cleared(storage.get(), &StorageController::cacheCleared);
    storage->startClearCache();
    settle();
    EXPECT_TRUE(storage->busy());
    EXPECT_TRUE(QFile::exists(store.cacheDirectory() + u"/device/x.pdf"_qs));

    // Refused while the first one waits: nothing else happens.
    EXPECT_EQ(runTask(storage->clearCache()), std::nullopt);
    // A refused deletion gives false, where a refused clearing gives an empty optional, which
    // differs from 0 bytes freed.
    EXPECT_FALSE(runTask(storage->deleteEverything()));
    EXPECT_TRUE(preferences.readLanguage() == std::nullopt);
    EXPECT_EQ(steps, QStringList{u"wait"_qs});

    gate.open();
    QTRY_COMPARE(cleared.count(), 1);
    EXPECT_EQ(cleared.first().first().toDouble(), 10);
    EXPECT_EQ(notCleared.count(), 0);
    EXPECT_FALSE(storage->busy());
    // On and off once, for the accepted action: the two refused ones do not touch the busy state.
    EXPECT_EQ(busy.count(), 2);
    EXPECT_FALSE(QFile::exists(store.cacheDirectory() + u"/device/x.pdf"_qs));
}

TEST_F(StorageControllerTest, DeletingEverythingWaitsThenReleasesThePlayerThenDeletesThenStartsOver)
{
    // Without this mark the release step would log “release late”, even in the right order.
    preferences.markOnboardingCompleted();
    writeFile(store.library() + u"/d-1/text.txt"_qs, "texte");
    auto storage = controller();
    gate.shut();
    QSignalSpy failed(storage.get(), &StorageController::deletionFailed);
    storage->startDeleteEverything();
    settle();
    EXPECT_EQ(steps, QStringList{u"wait"_qs});
    EXPECT_TRUE(preferences.hasCompletedOnboarding());
    EXPECT_TRUE(storage->busy());

    // Up to here the deletion has only asked to wait. All that follows, the release included,
    // happens after the gate opens.
    gate.open();
    QTRY_VERIFY(!storage->busy());
    EXPECT_EQ(steps, (QStringList{u"wait"_qs, u"release"_qs, u"start over"_qs}));
    EXPECT_FALSE(preferences.hasCompletedOnboarding());
    EXPECT_EQ(entriesOf(store.library()), QStringList());
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(storage->hasFailure());
}

TEST_F(StorageControllerTest, ADeletionFailingHalfWayIsKeptAsTheUnknownFailureAndDoesNotStartOver)
{
    preferences.markOnboardingCompleted();
    // The preferences cannot be written any more: the rows and the files go, then the last step fails.
    const test::UndeletableFolder locked(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    if (!locked.locked())
        GTEST_SKIP() << "the preferences folder cannot be locked here";
    // The onboarding mark was written before the folder was locked, as it goes to the same
    // preferences.
    auto storage = controller();
    QSignalSpy failed(storage.get(), &StorageController::deletionFailed);
    storage->startDeleteEverything();
    QTRY_COMPARE(failed.count(), 1);
    EXPECT_FALSE(storage->busy());
    ASSERT_TRUE(storage->failure());
    EXPECT_EQ(storage->failure()->kind(), FailureKind::unknown);
    EXPECT_EQ(storage->failure()->title(), u"Une erreur inattendue s’est produite");
    EXPECT_EQ(storage->failure()->detail(), u"Réessayez dans un instant."_qs);
    EXPECT_TRUE(storage->failure()->retryable());
    // The player had been released by then, but the missing third step shows that a failure ends
    // the action before the new start.
    EXPECT_EQ(steps, (QStringList{u"wait"_qs, u"release"_qs}));

    // The next load clears it.
    runTask(storage->load());
    EXPECT_FALSE(storage->hasFailure());
}

TEST_F(StorageControllerTest, ThePageClosingDuringAnActionLeavesNothingDanglingAndADeletionStillStartsOver)
{
    preferences.markOnboardingCompleted();
    {
        // Both actions are started and the controller is destroyed at once, before the event loop
        // has had a turn.
        auto storage = controller();
        storage->startLoad();
        storage->startClearCache();
    }
    // The gate is still open here, which lets what the first controller left running come to its
    // end before the second part begins.
    settle(200);
    gate.shut();
    {
        auto storage = controller();
        storage->startDeleteEverything();
        // Gives the deletion time to reach its wait, so the controller goes away while the action
        // is suspended.
        settle();
    }
    gate.open();
    // The first “wait” comes from the clearing above, the other three steps from the deletion. It
    // goes through all of them although its controller no longer exists, as the gate and the log
    // belong to the fixture.
    QTRY_COMPARE(steps.size(), 4);
    EXPECT_EQ(steps, (QStringList{u"wait"_qs, u"wait"_qs, u"release"_qs, u"start over"_qs}));
    EXPECT_FALSE(preferences.hasCompletedOnboarding());
}

#include "storage_controller_test.moc"
