/*
 * Runs the device library against real folders in a temporary tree: a folder is picked through a
 * fake dialog, scanned into the index, then searched, rescanned, opened or removed. A wrapper
 * around the real storage access can refuse a listing, invent one, or record copies and releases.
 * Text recognition and time are replaced as well, so results depend on what each test sets up.
 * Opening a file goes from its index row to a cached copy, then to a document in the library, and
 * the tests check what remains at each end. The index reflects the last scan, so several tests
 * change the disk afterwards on purpose.
 */
#include "core/errors/app_failure.h"
#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/repositories/device_library_repository.h"
#include "data/repositories/library_repository.h"
#include "data/services/import_gate.h"
#include "data/services/ocr_service.h"

#include "support/failure_kind_of.h"
#include "support/fake_file_dialogs.h"
#include "support/file_helpers.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lirafon;

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the global namespace
// beside QString and not in the unnamed one below.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
using test::failureKindOf;
using test::runTask;
using test::writeFile;

namespace {

// Answers every photo with the blocks the test set.
class PresetRecognizer final : public TextRecognizer
{
public:
    explicit PresetRecognizer(const RecognisedBlocks& blocks) : m_blocks(blocks) {}
    RecognisedBlocks recognise(const QString&) override { return m_blocks; }

private:
    // A reference, so blocks that a test assigns later are the ones returned; the referenced
    // object has to outlive the recognizer.
    const RecognisedBlocks& m_blocks;
};

// The real file system, with folders that refuse to be listed, folders whose listing is made up
// (large trees are slow to build on disk) and a record of the copies.
class TestAccess final : public StorageAccessService
{
public:
    explicit TestAccess(FileDialogs& dialogs) : m_io(dialogs) {}

    QCoro::Task<std::optional<StorageGrant>> requestFolder() override { return m_io.requestFolder(); }
    QStringList grantedFolders(const QStringList& keys) override { return m_io.grantedFolders(keys); }
    QList<StorageEntry> children(const QString& path) override
    {
        // Checked on each listing, so a test can lock a folder at any time; a locked path is
        // refused even below the virtual root.
        if (unlistable.contains(path))
            throw AppFailure::of(FailureKind::folderUnavailable);
        if (path.startsWith(virtualRoot))
            return virtualListing(path);
        return m_io.children(path);
    }
    qint64 copyTo(const QString& target, const QString& source, qint64 limit) override
    {
        // Noted before the copy is tried, so the record counts failed attempts too.
        copies.append(target);
        return m_io.copyTo(target, source, limit);
    }
    void releaseFolder(const QString& treeUri) override
    {
        // The call is recorded and then fails every time, which lets a test see that removing a
        // folder copes with a failed release.
        released.append(treeUri);
        throw AppFailure::of(FailureKind::unknown);
    }

    QStringList unlistable;
    QString virtualRoot = u"/virtual"_qs;
    // Has to be set before anything below virtualRoot is listed, since calling an empty
    // std::function throws.
    std::function<QList<StorageEntry>(const QString&)> virtualListing;
    QStringList copies;
    QStringList released;

private:
    IoStorageAccess m_io;
};

StorageEntry entryIn(const QString& folder, const QString& name, bool isDirectory)
{
    return {folder + u'/' + name, name, isDirectory, 0, QDateTime::currentDateTime()};
}

void makeEmptyFile(const QByteArray& path)
{
    // Works on raw bytes with the system call, because a path held as QString would be encoded
    // again and lose an invalid byte.
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0600);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_GE(fd, 0) << path.toStdString();
    ::close(fd);
}

// "folder/name" of every indexed file, sorted.
QStringList indexed(const QList<DeviceFile>& files)
{
    QStringList paths;
    for (const DeviceFile& file : files)
        paths.append(file.folderPath.isEmpty() ? file.name : file.folderPath + u'/' + file.name);
    // Sorting compares code units, so capitals come before small letters: "Cours/a.md" precedes
    // "livre.txt". Expected lists have to follow that order.
    paths.sort();
    return paths;
}

// Each test gets a new temporary tree. The helpers advance the clock before they scan or open, so
// times stored by successive steps differ.
class DeviceLibraryTest : public ::testing::Test
{
protected:
    // A folder below the temporary tree, made when missing.
    QString folder(const QString& relative)
    {
        const QString path = tree.filePath(relative);
        QDir().mkpath(path);
        return path;
    }

    StorageFolder add(const QString& path)
    {
        dialogs.folderAnswer = path;
        clock.advance(1000);
        // Progress adds up over several calls of this helper, whereas rescan passes an empty
        // callback and leaves the list alone.
        std::optional<StorageFolder> added = runTask(repository.addFolder([this](const ScanProgress& progress) {
            this->progress.append({progress.folder, progress.count});
        }));
        EXPECT_TRUE(added.has_value());
        return added.value_or(StorageFolder());
    }

    ScanReport rescan(const QString& treeUri)
    {
        clock.advance(1000);
        // Reads the stored row again instead of reusing an older copy. The result is dereferenced
        // unchecked, so the folder must have been added before.
        return runTask(repository.scanFolder(*DeviceFileDao(*database).findFolder(treeUri), {}));
    }

    // The indexed file of that name.
    DeviceFile indexedFile(const QString& name)
    {
        // The search also matches part of a name, so the argument has to fit exactly one file of
        // the index; with none, the caller gets a default DeviceFile.
        FileQuery query;
        query.search = name;
        const QList<DeviceFile> files = repository.search(query);
        EXPECT_EQ(files.size(), 1) << name.toStdString();
        return files.value(0);
    }

    FailureKind openingFails(const QString& name)
    {
        // Looked up outside the guarded call, so that only a failure of the opening itself is
        // reported. The row still holds what the last scan saw, whatever happened on disk since.
        const DeviceFile file = indexedFile(name);
        clock.advance(1);
        return failureKindOf([&] { runTask(repository.open(file)); });
    }

    QString cacheFolder() const { return fileStore.cacheDirectory() + u"/device"_qs; }

    QStringList indexedIn(const QString& treeUri)
    {
        FileQuery query;
        query.treeUri = treeUri;
        return indexed(repository.search(query));
    }

    // The order of these members matters: later ones are built from earlier ones and destroyed
    // before them.
    QTemporaryDir root;
    QDir tree{root.path()};
    test::FakeFileDialogs dialogs;
    test::VirtualClock clock;
    FileStore fileStore = FileStore::create();
    std::unique_ptr<AppDatabase> database = AppDatabase::open(fileStore.databasePath());
    std::unique_ptr<TestAccess> ownedAccess = std::make_unique<TestAccess>(dialogs);
    // Taken before the pointer is moved into the repository below. The move hands over ownership
    // but leaves the object where it is, so the tests can still reach it.
    TestAccess& access = *ownedAccess;
    LibraryRepository library{*database, fileStore, FilePickerService(dialogs), clock};
    RecognisedBlocks recognised;
    // The recognizer is made on demand and refers to the member above, so tests may change the
    // blocks between two openings.
    OcrService ocr{[this] { return std::make_unique<PresetRecognizer>(recognised); }};
    DeviceLibraryRepository repository{*database, std::move(ownedAccess), fileStore, library, ocr, clock};
    QList<QPair<QString, qint64>> progress;
};

} // namespace

TEST_F(DeviceLibraryTest, IndexesOnlyTheReadableRegularFilesOfTheTree)
{
    const QString top = folder(u"Documents"_qs);
    QTemporaryDir outside;
    writeFile(outside.filePath(u"secret.txt"_qs), "x");
    // Six of these names are to be indexed. The others fail for a missing or unknown extension, a
    // hidden name, or a folder that is hidden or skipped by name, such as Android. "Vide/.keep"
    // creates a folder that is scanned but yields nothing.
    for (const char* name : {"livre.txt", "report.PDF", "README", "archive.", ".hidden.txt", "photo.jpg", "notes.doc",
                             "plan.xyz", "Cours/a.md", "Cours/2024/b.epub", "Cours/.git/c.txt", "Android/d.txt",
                             "LOST.DIR/e.txt", ".thumbnails/f.jpg", ".cache/g.pdf", "Vide/.keep"})
        writeFile(top + u'/' + QString::fromUtf8(name), "abc");
    // One link leads out of the tree and the other repeats a file inside it; following them would
    // index foreign files or count livre.txt twice.
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(top + u"/dehors"_qs)), 0);
    ASSERT_EQ(
        ::symlink(QFile::encodeName(top + u"/livre.txt"_qs).constData(), QFile::encodeName(top + u"/lien.txt"_qs)), 0);
    // A pipe with a readable extension: the name alone must not be enough, as opening a pipe for
    // reading can block until something writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(top + u"/x.txt"_qs).constData(), 0600), 0);
    // Latin-1, not valid UTF-8: a name that could not be opened again by its path.
    makeEmptyFile(QFile::encodeName(top) + "/caf\xE9.txt");

    const StorageFolder added = add(top);

    EXPECT_EQ(added.name, u"Documents"_qs);
    EXPECT_EQ(added.fileCount, 6);
    EXPECT_TRUE(added.scannedAt.has_value());
    EXPECT_EQ(indexedIn(top), (QStringList{u"Cours/2024/b.epub"_qs, u"Cours/a.md"_qs, u"livre.txt"_qs, u"notes.doc"_qs,
                                           u"photo.jpg"_qs, u"report.PDF"_qs}));
    FileQuery pdfs;
    pdfs.kind = FileKind::pdf;
    const QList<DeviceFile> found = repository.search(pdfs);
    ASSERT_EQ(found.size(), 1);
    // The extension is stored in small letters, which lets "report.PDF" match the kind, while the
    // path keeps its own spelling.
    EXPECT_EQ(found[0].extension, u"pdf"_qs);
    EXPECT_EQ(found[0].documentId, top + u"/report.PDF"_qs);
    EXPECT_EQ(found[0].sizeBytes, 3);
    EXPECT_EQ(found[0].treeUri, top);
    // Breadth first: the top, then its folders in listing order, then theirs.
    ASSERT_EQ(progress.size(), 4);
    EXPECT_EQ(progress[0].first, u"Documents"_qs);
    // The count is a running total over the whole scan, so the last call carries all six files.
    EXPECT_EQ(progress.last(), (QPair<QString, qint64>{u"Cours/2024"_qs, 6}));
    // The disk may list Cours and Vide in either order, so only their combined length is compared:
    // 5 + 4 = 9.
    EXPECT_EQ(progress[1].first.size() + progress[2].first.size(), QString(u"CoursVide"_qs).size());
}

// Levels 0 to 8 hold one file each. The scan lists levels 0 to 7, giving 8 folders and 8 files,
// and reports the folder left out as truncated, not as the file limit being reached.
TEST_F(DeviceLibraryTest, ListsEightLevelsOfATreeNineLevelsDeep)
{
    QString relative = u"racine"_qs;
    for (int level = 0; level <= 8; ++level) {
        writeFile(folder(relative) + u"/niveau%1.txt"_qs.arg(level), "a");
        // Extended only after the file is written, so the path of the last round is never created.
        relative += u"/n%1"_qs.arg(level + 1);
    }
    const QString top = tree.filePath(u"racine"_qs);
    add(top);
    const ScanReport report = rescan(top);

    EXPECT_EQ(report.foldersScanned, 8);
    EXPECT_EQ(report.filesFound, 8);
    EXPECT_TRUE(report.truncated);
    EXPECT_FALSE(report.limitReached);
    EXPECT_FALSE(indexedIn(top).join(u' ').contains(u"niveau8"_qs));
}

TEST_F(DeviceLibraryTest, StopsAtTheFileLimit)
{
    QStringList listed;
    access.virtualListing = [&](const QString& path) {
        listed.append(path);
        // The folder comes first in the listing, so it is already waiting when the files reach the
        // limit; it must then be left unlisted.
        QList<StorageEntry> entries{entryIn(path, u"Plus loin"_qs, true)};
        for (int i = 0; i < 25'000; ++i)
            entries.append(entryIn(path, u"f%1.txt"_qs.arg(i), false));
        return entries;
    };

    add(u"/virtual/Beaucoup"_qs);
    // Adding returns the folder without a report, so a second scan supplies one. That is why the
    // path shows up twice in the record below, yet only once in the progress.
    const ScanReport report = rescan(u"/virtual/Beaucoup"_qs);

    EXPECT_EQ(report.filesFound, DeviceLibraryRepository::maxFiles);
    EXPECT_TRUE(report.limitReached);
    EXPECT_FALSE(report.truncated);
    EXPECT_EQ(report.foldersScanned, 1);
    EXPECT_EQ(listed, (QStringList{u"/virtual/Beaucoup"_qs, u"/virtual/Beaucoup"_qs}))
        << "the queued folder is not listed";
    EXPECT_EQ(repository.countAll(), DeviceLibraryRepository::maxFiles);
    EXPECT_EQ(progress, (QList<QPair<QString, qint64>>{{u"Beaucoup"_qs, DeviceLibraryRepository::maxFiles}}));
}

// The top folder counts towards the limit. With maxFolders folders below it there is one too many,
// so maxFolders - 1 of them are listed, each giving one file.
TEST_F(DeviceLibraryTest, StopsAtTheFolderLimit)
{
    const QString top = u"/virtual/Dossiers"_qs;
    access.virtualListing = [&](const QString& path) {
        QList<StorageEntry> entries;
        // The type is spelled out because both returns of the lambda must deduce the same one, and
        // a bare braced list deduces none.
        if (path != top)
            return QList<StorageEntry>{entryIn(path, u"dedans.txt"_qs, false)};
        for (qint64 i = 0; i < DeviceLibraryRepository::maxFolders; ++i)
            entries.append(entryIn(path, u"d%1"_qs.arg(i), true));
        return entries;
    };

    add(top);
    const ScanReport report = rescan(top);

    EXPECT_EQ(report.foldersScanned, DeviceLibraryRepository::maxFolders);
    EXPECT_TRUE(report.truncated);
    EXPECT_EQ(report.filesFound, DeviceLibraryRepository::maxFolders - 1);
}

TEST_F(DeviceLibraryTest, RescanFollowsTheChangesAndKeepsFavouritesOfFilesStillThere)
{
    const QString top = folder(u"Livres"_qs);
    writeFile(top + u"/garde.txt"_qs, "a");
    writeFile(top + u"/part.txt"_qs, "a");
    add(top);
    // Both files become favourites, so the single one left after the rescan shows that the mark
    // went with the vanished file and stayed on the changed one.
    for (const DeviceFile& file : repository.search({}))
        repository.setFavorite(file, true);

    QFile::remove(top + u"/part.txt"_qs);
    // Nine bytes instead of one, so the size checked below proves that the existing row was
    // refreshed.
    writeFile(top + u"/garde.txt"_qs, "plus long");
    writeFile(top + u"/Nouveau/neuf.md"_qs, "a");
    const ScanReport report = rescan(top);

    EXPECT_EQ(report.filesFound, 2);
    EXPECT_EQ(indexedIn(top), (QStringList{u"Nouveau/neuf.md"_qs, u"garde.txt"_qs}));
    FileQuery favourites;
    favourites.favoritesOnly = true;
    const QList<DeviceFile> kept = repository.search(favourites);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].name, u"garde.txt"_qs);
    EXPECT_EQ(kept[0].sizeBytes, 9);
    EXPECT_EQ(repository.folders().value(0).fileCount, 2);
}

TEST_F(DeviceLibraryTest, AFolderThatCannotBeListedKeepsItsIndexAndDoesNotStopTheOthers)
{
    const QString first = folder(u"Premier"_qs);
    const QString second = folder(u"Second"_qs);
    writeFile(first + u"/a.txt"_qs, "a");
    writeFile(second + u"/b.txt"_qs, "b");
    add(first);
    add(second);
    FileQuery inFirst;
    inFirst.treeUri = first;
    repository.setFavorite(repository.search(inFirst).value(0), true);
    // Removed after its scan, so the index still knows a file that the disk no longer has.
    ASSERT_TRUE(QDir(first).removeRecursively());
    writeFile(second + u"/c.txt"_qs, "c");

    clock.advance(1000);
    // The failure is reported to the caller, but the other folder must still have been scanned:
    // c.txt was written after the last scan and is found below.
    EXPECT_EQ(failureKindOf([&] { runTask(repository.scanAll({})); }), FailureKind::folderUnavailable);

    EXPECT_EQ(indexedIn(second), (QStringList{u"b.txt"_qs, u"c.txt"_qs})) << "the second folder was scanned";
    EXPECT_EQ(indexedIn(first), QStringList{u"a.txt"_qs});
    // The favourite sits in the folder that failed; emptying its index on failure would have lost
    // it.
    EXPECT_EQ(repository.countFavorites(), 1);
    const QList<StorageFolder> folders = repository.folders();
    EXPECT_FALSE(folders[0].isAvailable);
    EXPECT_TRUE(folders[1].isAvailable);

    // Back in place, the folder is available again after its next scan.
    writeFile(first + u"/a.txt"_qs, "a");
    rescan(first);
    EXPECT_TRUE(repository.folders()[0].isAvailable);
    EXPECT_EQ(repository.countFavorites(), 1);
}

TEST_F(DeviceLibraryTest, SkipsSubFoldersThatCannotBeListed)
{
    const QString top = folder(u"Partage"_qs);
    writeFile(top + u"/a.txt"_qs, "a");
    writeFile(top + u"/Verrou/b.txt"_qs, "b");
    // Set before the folder is added, so the very first scan meets the refusal.
    access.unlistable = {top + u"/Verrou"_qs};

    add(top);

    EXPECT_EQ(indexedIn(top), QStringList{u"a.txt"_qs});
    // The refused folder makes no progress call, and it does not mark the whole tree unavailable,
    // as a failure at the top would.
    EXPECT_EQ(progress.size(), 1);
    EXPECT_TRUE(repository.folders()[0].isAvailable);
}

TEST_F(DeviceLibraryTest, AvailabilityFollowsTheFoldersThatStillExist)
{
    const QString first = folder(u"Un"_qs);
    const QString second = folder(u"Deux"_qs);
    add(first);
    add(second);
    // Reads the folders again on each call, so every check sees the stored state after the latest
    // sync.
    const auto availability = [&] {
        QList<bool> flags;
        for (const StorageFolder& stored : repository.folders())
            flags.append(stored.isAvailable);
        return flags;
    };

    ASSERT_TRUE(QDir(first).removeRecursively());
    runTask(repository.syncGrants());
    EXPECT_EQ(availability(), (QList<bool>{false, true}));

    ASSERT_TRUE(QDir(second).removeRecursively());
    runTask(repository.syncGrants());
    EXPECT_EQ(availability(), (QList<bool>{false, false})) << "no folder left is an answer too";

    // Recreating the empty folder is enough: the sync turns the flag back on without a scan being
    // requested here.
    folder(u"Un"_qs);
    runTask(repository.syncGrants());
    EXPECT_EQ(availability(), (QList<bool>{true, false}));
}

TEST_F(DeviceLibraryTest, AddingAndRemovingFolders)
{
    const QString first = folder(u"Cours"_qs);
    const QString second = folder(u"Romans"_qs);
    writeFile(first + u"/a.txt"_qs, "a");
    writeFile(second + u"/b.txt"_qs, "b");
    // Kept for its grant time. Each add moves the clock on, so adding the same folder again would
    // show a later time if the first were overwritten.
    const StorageFolder added = add(first);
    add(second);

    // No answer and an empty path both count as a cancelled dialog: nothing is added and no
    // failure is raised.
    dialogs.folderAnswer.reset();
    EXPECT_FALSE(runTask(repository.addFolder({})).has_value());
    dialogs.folderAnswer = u""_qs;
    EXPECT_FALSE(runTask(repository.addFolder({})).has_value());

    // Adding it again keeps when it was first granted.
    EXPECT_EQ(add(first).grantedAt, added.grantedAt);
    EXPECT_EQ(repository.folders().size(), 2);

    // A release that fails does not keep the folder.
    runTask(repository.removeFolder(first));
    EXPECT_EQ(access.released, QStringList{first});
    ASSERT_EQ(repository.folders().size(), 1);
    EXPECT_EQ(repository.folders()[0].treeUri, second);
    // The files of the removed folder leave the index along with it.
    EXPECT_EQ(indexed(repository.search({})), QStringList{u"b.txt"_qs});
}

TEST_F(DeviceLibraryTest, SummarisesSubFoldersWithTheFilesBelowThem)
{
    const QString top = folder(u"Etudes"_qs);
    const QStringList files = {u"a.txt"_qs,
                               u"b.txt"_qs,
                               u"c.txt"_qs,
                               u"Cours/d.txt"_qs,
                               u"Cours/e.txt"_qs,
                               u"Cours/2024/1.txt"_qs,
                               u"Cours/2024/2.txt"_qs,
                               u"Cours/2024/3.txt"_qs,
                               u"Cours/2024/4.txt"_qs,
                               u"Cours/2024/5.txt"_qs,
                               u"Romans/f.txt"_qs,
                               u"archives/g.txt"_qs};
    for (const QString& file : files)
        writeFile(top + u'/' + file, "a");
    add(top);

    const auto summaries = [&](const QString& path) {
        QStringList lines;
        // Only direct children are returned, but each counts the files at every depth: Cours has 2
        // of its own and 5 in 2024, so 7. The three files at the top belong to no child.
        for (const FolderSummary& summary : repository.childFolders(path, top))
            lines.append(u"%1|%2|%3"_qs.arg(summary.path, summary.name).arg(summary.fileCount));
        return lines;
    };
    // Upper and lower case are ignored in this order, unlike in the sorted lists of the other
    // tests: archives comes before Cours.
    EXPECT_EQ(summaries({}), (QStringList{u"archives|archives|1"_qs, u"Cours|Cours|7"_qs, u"Romans|Romans|1"_qs}));
    EXPECT_EQ(summaries(u"Cours"_qs), QStringList{u"Cours/2024|2024|5"_qs});
    EXPECT_TRUE(summaries(u"Cours/2024"_qs).isEmpty());
    EXPECT_TRUE(repository.childFolders({}, u"/autre"_qs).isEmpty());
}

TEST_F(DeviceLibraryTest, OpensADeviceFileOnceAndAfterwardsTheStoredDocument)
{
    const QString top = folder(u"Lectures"_qs);
    writeFile(top + u"/conte.txt"_qs, "Il était une fois un conte.");
    writeFile(top + u"/Double/copie.txt"_qs, "Il était une fois un conte.");
    add(top);

    const Document document = runTask(repository.open(indexedFile(u"conte.txt"_qs)));
    EXPECT_EQ(document.title, u"conte"_qs);
    // The text has 27 characters, but é takes two bytes in UTF-8.
    EXPECT_EQ(document.sizeBytes, 28);
    EXPECT_EQ(library.allDocuments().size(), 1);
    ASSERT_EQ(access.copies.size(), 1);
    EXPECT_TRUE(access.copies[0].startsWith(cacheFolder() + u'/'));
    EXPECT_TRUE(test::entriesOf(cacheFolder()).isEmpty()) << "the copy is gone";
    // Fetched again because opening stores the link to the document in the index row, which the
    // earlier copy lacks.
    const DeviceFile opened = indexedFile(u"conte.txt"_qs);
    EXPECT_EQ(opened.libraryDocumentId, document.id);
    EXPECT_EQ(repository.countRecents(), 1);

    // Imported before: the stored document, without a new copy.
    EXPECT_EQ(runTask(repository.open(opened)).id, document.id);
    EXPECT_EQ(access.copies.size(), 1);

    // The same content in another file: the stored document too.
    clock.advance(1);
    EXPECT_EQ(runTask(repository.open(indexedFile(u"copie.txt"_qs))).id, document.id);
    EXPECT_EQ(indexedFile(u"copie.txt"_qs).libraryDocumentId, document.id);
    EXPECT_EQ(library.allDocuments().size(), 1);
    EXPECT_EQ(repository.countRecents(), 2);

    // The linked document was deleted since: the file is imported again.
    runTask(library.deleteDocument(document.id));
    clock.advance(1);
    // This copy of the row still names the deleted document, so a link may not be followed without
    // checking that its target exists.
    EXPECT_NE(runTask(repository.open(opened)).id, document.id);
    // One copy for conte.txt, one for copie.txt, whose content has to be read before it can be
    // recognised as known, and one for the new import.
    EXPECT_EQ(access.copies.size(), 3);
}

TEST_F(DeviceLibraryTest, OpeningFailsForWhatCannotBeImportedAndLeavesNoCopy)
{
    const QString top = folder(u"Divers"_qs);
    writeFile(top + u"/ancien.doc"_qs, "\xD0\xCF\x11\xE0");
    writeFile(top + u"/grandi.txt"_qs, "court");
    writeFile(top + u"/parti.txt"_qs, "bientôt parti");
    writeFile(top + u"/Mémoire final (copie).docx"_qs, "pas une archive");
    writeFile(top + u"/vide.md"_qs, "");
    writeFile(top + u"/gros.pdf"_qs, "");
    // Enlarged before the scan, so the index knows the size and the file can be refused without a
    // copy.
    ASSERT_TRUE(QFile::resize(top + u"/gros.pdf"_qs, 50 * 1024 * 1024));
    add(top);
    // Enlarged after the scan: the index still says 5 bytes, so the limit has to be noticed while
    // copying.
    ASSERT_TRUE(QFile::resize(top + u"/grandi.txt"_qs, ImportGate::maxBytes + 1));
    ASSERT_TRUE(QFile::remove(top + u"/parti.txt"_qs));

    // These two openings must come before the others, as the check that nothing was copied holds
    // only until the first attempt.
    EXPECT_EQ(openingFails(u"ancien.doc"_qs), FailureKind::legacyWord);
    EXPECT_EQ(openingFails(u"gros.pdf"_qs), FailureKind::tooLarge);
    EXPECT_TRUE(access.copies.isEmpty()) << "refused before anything is copied";

    EXPECT_EQ(openingFails(u"grandi.txt"_qs), FailureKind::tooLarge);
    EXPECT_EQ(openingFails(u"parti.txt"_qs), FailureKind::fileGone);
    EXPECT_TRUE(repository
                    .search([] {
                        FileQuery query;
                        query.search = u"parti"_qs;
                        return query;
                    }())
                    .isEmpty())
        << "a vanished file leaves the index";
    EXPECT_EQ(openingFails(u"vide.md"_qs), FailureKind::emptyDocument);
    // Part of the name is enough for the search.
    EXPECT_EQ(openingFails(u"copie).docx"_qs), FailureKind::corrupted);
    // The attempts for grandi.txt, parti.txt, vide.md and the docx, in that order, which is why
    // index 3 below is the docx.
    ASSERT_EQ(access.copies.size(), 4);
    // The accent, the space and both brackets each become an underscore, so " (" turns into two of
    // them; the extension is kept.
    EXPECT_TRUE(access.copies[3].endsWith(u"-M_moire_final__copie_.docx"_qs)) << access.copies[3].toStdString();

    EXPECT_TRUE(test::entriesOf(cacheFolder()).isEmpty());
    EXPECT_TRUE(library.allDocuments().isEmpty());
    // An opening that fails does not put the file among the recent ones.
    EXPECT_EQ(repository.countRecents(), 0);
}

TEST_F(DeviceLibraryTest, ReadsPhotosThroughTextRecognition)
{
    const QString top = folder(u"Photos"_qs);
    // Not real images: the preset recognizer ignores the file it is given, so the content does not
    // matter.
    writeFile(top + u"/Page du cours.jpg"_qs, "jpeg");
    writeFile(top + u"/mur.png"_qs, "png");
    add(top);

    // A block of blanks alone counts as no text, just as a page without blocks would have nothing
    // to import.
    recognised = {{u"   "_qs}};
    EXPECT_EQ(openingFails(u"mur.png"_qs), FailureKind::noTextOnPage);

    // Takes effect at the next opening, because the recognizer refers to this member.
    recognised = {{u"Le texte de la page"_qs}};
    const Document document = runTask(repository.open(indexedFile(u"Page du cours.jpg"_qs)));
    EXPECT_EQ(document.title, u"Page du cours"_qs);
    EXPECT_EQ(document.format, DocumentFormat::scan);
    EXPECT_EQ(indexedFile(u"Page du cours.jpg"_qs).libraryDocumentId, document.id);
    EXPECT_TRUE(test::entriesOf(cacheFolder()).isEmpty());
}
