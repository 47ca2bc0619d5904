/*
 * Exercises the files controller over a temporary database, real folders and made-up listings.
 * Folders are mostly stored straight through the DAO, then refresh or load makes the controller
 * read them, and a rescan fills the index that the counts and file lookups use. Results are read
 * from the controller's stage, report, failure and counts, and from the database where the
 * controller's own view would not be enough. Signals are watched from before the operation starts,
 * since earlier changes are not replayed.
 */
#include "files_fixture.h"
#include "support/run_task.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace lirafon;
using namespace lirafon::test;

namespace {

class FilesControllerTest : public FilesFixture
{
protected:
    // The folder's last scan time as stored.
    std::optional<QDateTime> scannedAt(const QString& treeUri)
    {
        // Reads the stored row and not a controller's copy, so it also serves for a controller
        // made inside a test. The folder must be in the store.
        return DeviceFileDao(*m_database).findFolder(treeUri)->scannedAt;
    }

    // Records the stage at each change.
    QStringList recordStages()
    {
        QObject::connect(&m_files, &FilesController::stageChanged, [this] { m_stages.append(m_files.stageName()); });
        return {};
    }

    // Grows until the test ends, so a comparison covers all the changes since recordStages was
    // called.
    QStringList m_stages;
};

} // namespace

TEST_F(FilesControllerTest, TheFirstLoadRescansOnlyStaleAvailableFolders)
{
    struct Case
    {
        const char* name;
        qint64 scannedMsAgo; // negative: never scanned
        bool available;
        bool rescanned;
    };
    // The limit itself is still fresh: an age equal to staleAfterMs gives no rescan, 13 hours
    // (46,800,000 ms) does. A folder never scanned counts as stale, but only if it is available.
    const Case cases[] = {
        {"exactly12h", FilesController::staleAfterMs, true, false},
        {"just11h", 11 * 60 * 60 * 1000, true, false},
        {"over13h", 13 * 60 * 60 * 1000, true, true},
        {"never", -1, true, true},
        {"goneNever", -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceFileDao(*m_database).deleteFolder(m_root.filePath(u"a"_qs));
        const QString path = c.available ? folderWith(u"a"_qs, {u"un.txt"_qs}) : m_root.filePath(u"missing"_qs);
        const StorageFolder granted =
            grant(path, c.scannedMsAgo < 0 ? std::nullopt : std::optional<qint64>(c.scannedMsAgo), c.available);
        const std::optional<QDateTime> before = granted.scannedAt;

        // A new controller for each case, because a second load on the same one does not read the
        // store again.
        FilesController files(m_repository, m_clock);
        runTask(files.load());
        EXPECT_TRUE(files.loaded());
        // A rescan stores a new scan time, so a changed value shows that the folder was scanned.
        // For goneNever both sides are empty.
        EXPECT_EQ(scannedAt(path) != before, c.rescanned);
        EXPECT_EQ(files.folders().size(), 1);
        // Leaves no folder behind, or the next case would count two.
        DeviceFileDao(*m_database).deleteFolder(path);
    }
}

TEST_F(FilesControllerTest, LoadWithoutFoldersReadsTheStoreOnceAndScansNothing)
{
    QSignalSpy counts(&m_files, &FilesController::countsChanged);
    QSignalSpy stages(&m_files, &FilesController::stageChanged);
    runTask(m_files.load());
    runTask(m_files.load());
    // The second load adds no signal: the store was read by the first one alone.
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(stages.count(), 0);
    EXPECT_FALSE(m_files.hasFolders());
    EXPECT_FALSE(m_files.report());
}

TEST_F(FilesControllerTest, ARescanKeepsTheReportThatHitALimit)
{
    const QString small = folderWith(u"petit"_qs, {u"un.txt"_qs, u"deux.pdf"_qs});
    grant(small);
    // One file above the 20,000 that a scan keeps, so the limit is reached by the smallest excess.
    m_access.virtualFiles.insert(u"/virtual/grand"_qs, 20'001);
    grant(u"/virtual/grand"_qs);
    // grant writes to the database behind the controller's back; refresh makes it see both
    // folders.
    m_files.refresh();
    // Checks the model's signals and indexes during the rescans and aborts at the first
    // inconsistency.
    QAbstractItemModelTester tester(m_files.foldersModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    recordStages();
    int progressReports = 0;
    // hasProgress adds 1 or 0, so a change that clears the progress is not counted.
    QObject::connect(&m_files, &FilesController::progressChanged, [&] { progressReports += m_files.hasProgress(); });

    runTask(m_files.rescan());

    EXPECT_EQ(m_stages, (QStringList{u"scanning"_qs, u"idle"_qs}));
    EXPECT_EQ(progressReports, 2);
    EXPECT_FALSE(m_files.progress());
    ASSERT_TRUE(m_files.report());
    EXPECT_TRUE(m_files.report()->limitReached);
    EXPECT_EQ(m_files.report()->filesFound, 20'000);
    // 2 files of the small folder and the 20,000 kept of the large one. By kind that is 1 PDF and
    // 20,001 texts.
    EXPECT_EQ(m_files.countAll(), 20'002);
    EXPECT_EQ(m_files.countsByKind().value(FileKind::pdf), 1);
    EXPECT_EQ(m_files.countsByKindValues().value(u"text"_qs).toInt(), 20'001);
    EXPECT_EQ(m_files.foldersModel()->data(m_files.foldersModel()->index(1), FolderListModel::FileCountRole), 20'000);

    // Without limits the first report is kept.
    m_access.virtualFiles.insert(u"/virtual/grand"_qs, 3);
    runTask(m_files.rescan());
    ASSERT_TRUE(m_files.report());
    EXPECT_FALSE(m_files.report()->limitReached);
    // 2 is the first folder's count; the second one's report would say 3.
    EXPECT_EQ(m_files.report()->filesFound, 2);
    // No failure is pending here: dismissing drops the report as well.
    m_files.dismissFailure();
    EXPECT_FALSE(m_files.report());
}

TEST_F(FilesControllerTest, AFolderMissingAtRescanIsAFailureTheOthersStillScan)
{
    // The path is never created but is stored as available, so the rescan itself has to find out
    // that it is gone. It comes first, which shows that the scan goes on to the next folder.
    grant(m_root.filePath(u"parti"_qs));
    const QString kept = folderWith(u"reste"_qs, {u"un.txt"_qs});
    grant(kept);
    m_files.refresh();
    runTask(m_files.rescan());
    ASSERT_TRUE(m_files.failure());
    EXPECT_EQ(m_files.failure()->kind(), FailureKind::folderUnavailable);
    EXPECT_EQ(m_files.stage(), FilesStage::idle);
    EXPECT_EQ(m_files.countAll(), 1);
    EXPECT_FALSE(m_files.folders().first().isAvailable);
}

TEST_F(FilesControllerTest, OneOperationAtATime)
{
    const QString path = folderWith(u"Cours"_qs, {u"a.txt"_qs, u"b.txt"_qs});
    grant(folderWith(u"Autre"_qs, {u"c.txt"_qs}));
    m_files.refresh();
    runTask(m_files.rescan());
    const DeviceFile file = indexedFile(u"c.txt"_qs);
    recordStages();

    // The folder chooser is open: a rescan, another folder or a file opening does nothing.
    m_dialogs.folderAnswer = path;
    m_dialogs.hold();
    QCoro::Task<> adding = m_files.addFolder();
    EXPECT_EQ(m_files.stage(), FilesStage::granting);
    const std::optional<QDateTime> before = scannedAt(m_files.folders().first().treeUri);
    // Moves the clock so that a rescan, had it run, would store another time than before.
    m_clock.advance(1000);
    runTask(m_files.rescan());
    runTask(m_files.addFolder());
    EXPECT_FALSE(runTask(m_files.openFile(file)));
    EXPECT_EQ(scannedAt(m_files.folders().first().treeUri), before);
    m_dialogs.release();
    runTask(std::move(adding));

    // These are the stages of the one addition. The refused calls leave no trace, not even a
    // second "granting".
    EXPECT_EQ(m_stages, (QStringList{u"granting"_qs, u"scanning"_qs, u"idle"_qs}));
    EXPECT_EQ(m_files.folders().size(), 2);
    EXPECT_EQ(m_files.countAll(), 3);
    // The added folder's report is not kept.
    EXPECT_FALSE(m_files.report());

    // A closed chooser leaves no failure.
    m_dialogs.folderAnswer.reset();
    runTask(m_files.addFolder());
    EXPECT_FALSE(m_files.failure());
    EXPECT_EQ(m_files.folders().size(), 2);
}

TEST_F(FilesControllerTest, OpeningADeviceFileGivesItsLibraryDocument)
{
    grant(folderWith(u"Docs"_qs, {u"lettre.txt"_qs, u"vieux.doc"_qs}));
    m_files.refresh();
    runTask(m_files.rescan());
    recordStages();

    const std::optional<Document> document = runTask(m_files.openFile(indexedFile(u"lettre.txt"_qs)));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->title, u"lettre"_qs);
    EXPECT_EQ(m_stages, (QStringList{u"opening"_qs, u"idle"_qs}));
    EXPECT_EQ(m_files.countRecents(), 1);
    EXPECT_EQ(indexedFile(u"lettre.txt"_qs).libraryDocumentId, document->id);

    // A failed opening gives no document and keeps its failure, while the stage still returns to
    // idle.
    EXPECT_FALSE(runTask(m_files.openFile(indexedFile(u"vieux.doc"_qs))));
    ASSERT_TRUE(m_files.failure());
    EXPECT_EQ(m_files.failure()->kind(), FailureKind::legacyWord);
    EXPECT_EQ(m_files.stage(), FilesStage::idle);
    // The next opening starts without the former failure.
    EXPECT_TRUE(runTask(m_files.openFile(indexedFile(u"lettre.txt"_qs))));
    EXPECT_FALSE(m_files.failure());

    // Favourites and removal go through the store and read it again.
    m_files.toggleFavorite(indexedFile(u"lettre.txt"_qs));
    EXPECT_EQ(m_files.countFavorites(), 1);
    runTask(m_files.removeFolder(m_files.folders().first()));
    EXPECT_FALSE(m_files.hasFolders());
    EXPECT_EQ(m_files.countAll(), 0);

    QSignalSpy shelf(&m_files, &FilesController::showDeviceChanged);
    m_files.showShelf(true);
    m_files.showShelf(true);
    EXPECT_TRUE(m_files.showDevice());
    // The second call changes nothing and so sends no signal.
    EXPECT_EQ(shelf.count(), 1);
}
