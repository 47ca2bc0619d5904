/*
 * Tests DeviceFileDao on a real database holding an index of files grouped by folder. The fixture
 * opens the database and registers the folder top, which must exist before files can refer to it.
 * Most tests then pass a full scan result to replaceFolderFiles, which swaps the index of one
 * folder, and read it back through search, the folder lookups or the counts. Favourite and opened
 * marks are set by separate calls and have to survive a rescan. Direct SQL sets up documents, a
 * forced failure and an unknown kind.
 */
#include "data/local/app_database.h"
#include "data/local/device_file_dao.h"
#include "data/local/file_store.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// The fixture registers this folder for each test; the one below is added only by the tests that
// need a second folder.
const QString top = u"/home/ana/Documents"_qs;
const QString other = u"/media/usb"_qs;
// A fixed time, so results do not depend on the clock of the machine.
const QDateTime start(QDate(2026, 3, 2), QTime(9, 0));

// The key serves as both identifiers, and the name is its last segment: "/media/usb" becomes
// "usb". The scan time and file count are left as the type sets them.
StorageFolder folderAt(const QString& key, const QDateTime& grantedAt)
{
    StorageFolder folder;
    folder.treeUri = key;
    folder.documentId = key;
    folder.name = key.section(u'/', -1);
    folder.grantedAt = grantedAt;
    return folder;
}

// The document id always lies under top: "fav.pdf" in "Cours" becomes
// "/home/ana/Documents/Cours/fav.pdf". A file meant for another folder needs its id replaced by
// the caller. The kind is not derived from the name and has to be passed when it matters.
DeviceFile fileNamed(const QString& name, const QString& folderPath = {}, FileKind kind = FileKind::text,
                     qint64 size = 10, qint64 modifiedMinutes = 0)
{
    DeviceFile file;
    file.documentId = top + u'/' + (folderPath.isEmpty() ? name : folderPath + u'/' + name);
    file.name = name;
    file.folderPath = folderPath;
    file.kind = kind;
    // Taken from after the last dot in lower case, so "Rapport.PDF" gives "pdf". A name without a
    // dot would give the whole name.
    file.extension = name.section(u'.', -1).toLower();
    file.sizeBytes = size;
    file.modifiedAt = start.addSecs(60 * modifiedMinutes);
    return file;
}

// Files from one helper call usually share a modification time, which would leave the default
// order by date undecided; sorting by name gives lists that can be compared.
FileQuery byName()
{
    FileQuery query;
    query.sort = FileSort::name;
    return query;
}

QStringList namesOf(const QList<DeviceFile>& files)
{
    QStringList names;
    for (const DeviceFile& file : files)
        names.append(file.name);
    return names;
}

class DeviceFileDaoTest : public ::testing::Test
{
protected:
    // Runs after the members below are ready. File rows refer to a folder row, so storing files
    // for top would fail without it.
    DeviceFileDaoTest() { dao.upsertFolder(folderAt(top, start)); }

    void insertDocument(const QString& id)
    {
        // The id doubles as the content hash, which is unique, so documents with different ids
        // never collide.
        database->connection()
            .prepare("INSERT INTO documents (id, title, format, original_name, size_bytes, content_hash, char_count, "
                     "word_count, imported_at) VALUES (?, 'T', 'plainText', 't.txt', 1, ?, 1, 1, 0)")
            .bind(id, id)
            .run();
    }

    QStringList searchNames(const FileQuery& query) { return namesOf(dao.search(query)); }

    // The order of these members matters: the store supplies the path for the database, and the
    // database is passed to the DAO. They are destroyed in reverse, so the DAO goes before its
    // database.
    FileStore fileStore = FileStore::create();
    std::unique_ptr<AppDatabase> database = AppDatabase::open(fileStore.databasePath());
    DeviceFileDao dao{*database};
};

} // namespace

// Adding a known folder again updates its id, name and availability, but must not reset what
// earlier grants and scans recorded.
TEST_F(DeviceFileDaoTest, ReaddingAFolderKeepsItsGrantScanAndCount)
{
    dao.upsertFolder(folderAt(other, start.addDays(-1)));
    dao.replaceFolderFiles(top, {fileNamed(u"a.txt"_qs), fileNamed(u"b.pdf"_qs, {}, FileKind::pdf)}, start.addSecs(5));

    // These values all differ from the stored ones, so each field checked below shows whether it
    // was taken over or kept.
    StorageFolder again = folderAt(top, start.addDays(3));
    again.documentId = u"/renamed"_qs;
    again.name = u"Docs"_qs;
    again.isAvailable = false;
    again.fileCount = 99;
    dao.upsertFolder(again);

    const QList<StorageFolder> folders = dao.folders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0].treeUri, other) << "oldest grant first";
    // This folder was added but never scanned, which is kept apart from a scan that found nothing.
    EXPECT_FALSE(folders[0].scannedAt.has_value());
    const StorageFolder& stored = folders[1];
    EXPECT_EQ(stored.documentId, u"/renamed"_qs);
    EXPECT_EQ(stored.name, u"Docs"_qs);
    EXPECT_FALSE(stored.isAvailable);
    EXPECT_EQ(stored.grantedAt, start);
    EXPECT_EQ(stored.scannedAt, start.addSecs(5));
    // The count comes from the two files scanned, not from the 99 passed in.
    EXPECT_EQ(stored.fileCount, 2);

    dao.setFolderAvailable(top, true);
    EXPECT_TRUE(dao.findFolder(top)->isAvailable);
    EXPECT_FALSE(dao.findFolder(u"/nowhere"_qs).has_value());
}

TEST_F(DeviceFileDaoTest, DeletingAFolderDeletesOnlyItsFiles)
{
    dao.upsertFolder(folderAt(other, start));
    dao.replaceFolderFiles(top, {fileNamed(u"a.txt"_qs)}, start);
    DeviceFile onUsb = fileNamed(u"b.txt"_qs);
    // Replaces the id that fileNamed placed under top.
    onUsb.documentId = other + u"/b.txt"_qs;
    dao.replaceFolderFiles(other, {onUsb}, start);

    dao.deleteFolder(top);

    EXPECT_FALSE(dao.findFolder(top).has_value());
    // An empty query searches all folders, so this covers both the deletion in one and the
    // survival in the other.
    EXPECT_EQ(searchNames({}), QStringList{u"b.txt"_qs});
}

TEST_F(DeviceFileDaoTest, RescanKeepsFlagsOfFilesFoundAgainAndDropsTheRest)
{
    // The opened mark below refers to this document through a foreign key, so the row has to exist
    // first.
    insertDocument(u"doc1"_qs);
    const DeviceFile kept = fileNamed(u"kept.txt"_qs);
    const DeviceFile lost = fileNamed(u"lost.txt"_qs);
    dao.replaceFolderFiles(top, {kept, lost}, start);
    dao.setFavorite(top, kept.documentId, true);
    dao.setFavorite(top, lost.documentId, true);
    dao.markOpened(top, kept.documentId, u"doc1"_qs, start.addSecs(1));

    // A copy of the scan record, on which no flag was ever set. The favourite mark and document
    // link found below can therefore come only from the stored row.
    DeviceFile changed = kept;
    changed.sizeBytes = 777;
    dao.replaceFolderFiles(top, {changed, fileNamed(u"new.md"_qs)}, start.addSecs(60));

    const QList<DeviceFile> files = dao.search(byName());
    ASSERT_EQ(namesOf(files), (QStringList{u"kept.txt"_qs, u"new.md"_qs}));
    EXPECT_TRUE(files[0].isFavorite);
    EXPECT_EQ(files[0].libraryDocumentId, u"doc1"_qs);
    // Size follows the new scan, unlike the flags, which belong to the user.
    EXPECT_EQ(files[0].sizeBytes, 777);
    EXPECT_FALSE(files[1].isFavorite);
    EXPECT_FALSE(files[1].libraryDocumentId.has_value());
    // Two files were favourites before; the mark on the lost one went with its row.
    EXPECT_EQ(dao.countFavorites(), 1);
    EXPECT_EQ(dao.countRecents(), 1);
    EXPECT_EQ(dao.findFolder(top)->fileCount, 2);
    EXPECT_EQ(dao.findFolder(top)->scannedAt, start.addSecs(60));
}

// The second scan is stamped an hour before the first. Dropping files whose last sighting is older
// than the scan would keep b.txt, seen at 9:00, when the scan says 8:00.
TEST_F(DeviceFileDaoTest, RescanAfterTheClockWasSetBackStillDropsFilesNoLongerFound)
{
    dao.replaceFolderFiles(top, {fileNamed(u"a.txt"_qs), fileNamed(u"b.txt"_qs)}, start);
    dao.replaceFolderFiles(top, {fileNamed(u"a.txt"_qs)}, start.addSecs(-3600));
    EXPECT_EQ(searchNames({}), QStringList{u"a.txt"_qs});
}

TEST_F(DeviceFileDaoTest, AFailingRescanLeavesTheFormerIndexWhole)
{
    dao.replaceFolderFiles(top, {fileNamed(u"a.txt"_qs)}, start);
    // Set beforehand so that the check below can tell whether the failed scan changed the
    // availability.
    dao.setFolderAvailable(top, false);
    // The trigger refuses one name, and b.txt stands before it in the list, so the failure can
    // strike after part of the new index is written. Being temporary, it lasts only as long as the
    // connection.
    database->connection().execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON device_files WHEN NEW.name = "
                                   "'boom.txt' BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_THROW(dao.replaceFolderFiles(top, {fileNamed(u"b.txt"_qs), fileNamed(u"boom.txt"_qs)}, start.addSecs(9)),
                 SqliteError);

    EXPECT_EQ(searchNames({}), QStringList{u"a.txt"_qs});
    const StorageFolder folder = *dao.findFolder(top);
    EXPECT_EQ(folder.scannedAt, start);
    EXPECT_EQ(folder.fileCount, 1);
    EXPECT_FALSE(folder.isAvailable);
    // The connection is usable again: the statement was released and the transaction ended.
    dao.replaceFolderFiles(top, {fileNamed(u"b.txt"_qs)}, start.addSecs(10));
    EXPECT_EQ(searchNames({}), QStringList{u"b.txt"_qs});
}

// Percent and underscore are wildcards in SQL LIKE. Unescaped, "50%" would also find 5000.txt and
// "a_b" would also find axb.txt.
TEST_F(DeviceFileDaoTest, SearchTextIsMatchedLiterally)
{
    dao.replaceFolderFiles(top,
                           {fileNamed(u"50% off.txt"_qs), fileNamed(u"5000.txt"_qs), fileNamed(u"a_b.txt"_qs),
                            fileNamed(u"axb.txt"_qs), fileNamed(u"C:\\x.txt"_qs), fileNamed(u"Rapport.PDF"_qs)},
                           start);
    struct Case
    {
        QString search;
        QStringList names;
    };
    // Case is ignored and surrounding whitespace is trimmed, including no-break and ideographic
    // spaces. A search of whitespace alone therefore filters nothing and returns all six files.
    const QList<Case> cases = {
        {u"50%"_qs, {u"50% off.txt"_qs}},
        {u"a_b"_qs, {u"a_b.txt"_qs}},
        {u"\\"_qs, {u"C:\\x.txt"_qs}},
        {u" RAPPORT\u00A0"_qs, {u"Rapport.PDF"_qs}},
        {u"\u3000 \t"_qs,
         {u"50% off.txt"_qs, u"5000.txt"_qs, u"a_b.txt"_qs, u"axb.txt"_qs, u"C:\\x.txt"_qs, u"Rapport.PDF"_qs}},
    };
    for (const Case& c : cases) {
        FileQuery query = byName();
        query.search = c.search;
        EXPECT_EQ(searchNames(query), c.names) << c.search.toStdString();
    }
}

TEST_F(DeviceFileDaoTest, SearchFiltersCombine)
{
    dao.upsertFolder(folderAt(other, start));
    DeviceFile onUsb = fileNamed(u"usb.pdf"_qs, {}, FileKind::pdf);
    onUsb.documentId = other + u"/usb.pdf"_qs;
    dao.replaceFolderFiles(other, {onUsb}, start);
    const DeviceFile favourite = fileNamed(u"fav.pdf"_qs, u"Cours"_qs, FileKind::pdf);
    dao.replaceFolderFiles(top,
                           {fileNamed(u"top.pdf"_qs, {}, FileKind::pdf), favourite,
                            fileNamed(u"deep.pdf"_qs, u"Cours/2024"_qs, FileKind::pdf),
                            fileNamed(u"photo.jpg"_qs, u"Cours"_qs, FileKind::image)},
                           start);
    dao.setFavorite(top, favourite.documentId, true);

    // An empty optional means no filter. That differs from an empty folder path, which selects
    // files lying directly in the top level of a folder.
    const auto names = [&](std::optional<FileKind> kind, std::optional<QString> treeUri,
                           std::optional<QString> folderPath, bool favoritesOnly = false, const QString& search = {}) {
        FileQuery query = byName();
        query.kind = kind;
        query.treeUri = treeUri;
        query.folderPath = folderPath;
        query.favoritesOnly = favoritesOnly;
        query.search = search;
        return searchNames(query);
    };
    // Without a folder path, files at any depth are found, but the one in the other folder is not.
    EXPECT_EQ(names(FileKind::pdf, top, {}), (QStringList{u"deep.pdf"_qs, u"fav.pdf"_qs, u"top.pdf"_qs}));
    EXPECT_EQ(names({}, top, u""_qs), QStringList{u"top.pdf"_qs});
    // The path must match exactly, so deep.pdf in "Cours/2024" is left out.
    EXPECT_EQ(names({}, top, u"Cours"_qs), (QStringList{u"fav.pdf"_qs, u"photo.jpg"_qs}));
    EXPECT_EQ(names(FileKind::image, {}, {}), QStringList{u"photo.jpg"_qs});
    EXPECT_EQ(names({}, {}, {}, true), QStringList{u"fav.pdf"_qs});
    EXPECT_EQ(names(FileKind::pdf, {}, {}, false, u"usb"_qs), QStringList{u"usb.pdf"_qs});
}

TEST_F(DeviceFileDaoTest, SortsAndCapsTheList)
{
    insertDocument(u"doc"_qs);
    QList<DeviceFile> files;
    // File i has size i and was modified i minutes after the start, so number 2000 leads by size
    // as well as by date. The number is padded to four digits: 7 gives "f0007.txt".
    for (int i = 0; i < 2001; ++i)
        files.append(fileNamed(u"f%1.txt"_qs.arg(i, 4, 10, QChar(u'0')), {}, FileKind::text, i, i));
    // Only the names change; the ids still end in the old names, and the calls below go by id.
    files[3].name = u"zeta.txt"_qs;
    files[5].name = u"Alpha.txt"_qs;
    files[7].name = u"beta.txt"_qs;
    dao.replaceFolderFiles(top, files, start);
    // Opening times run against the order of the calls: beta on day 3, zeta on day 2, Alpha on day
    // 1.
    dao.markOpened(top, files[3].documentId, u"doc"_qs, start.addDays(2));
    dao.markOpened(top, files[5].documentId, u"doc"_qs, start.addDays(1));
    dao.markOpened(top, files[7].documentId, u"doc"_qs, start.addDays(3));

    const QList<DeviceFile> all = dao.search({});
    ASSERT_EQ(all.size(), DeviceFileDao::searchLimit);
    EXPECT_EQ(all.first().name, u"f2000.txt"_qs) << "most recently modified first";
    FileQuery bySize;
    bySize.sort = FileSort::size;
    EXPECT_EQ(dao.search(bySize).first().sizeBytes, 2000);
    // With the default sort, recent files are ordered by when they were opened, latest first. An
    // explicit sort by name takes precedence, as the next query shows.
    FileQuery recent;
    recent.recentOnly = true;
    EXPECT_EQ(searchNames(recent), (QStringList{u"beta.txt"_qs, u"zeta.txt"_qs, u"Alpha.txt"_qs}));
    FileQuery recentByName = byName();
    recentByName.recentOnly = true;
    EXPECT_EQ(searchNames(recentByName), (QStringList{u"Alpha.txt"_qs, u"beta.txt"_qs, u"zeta.txt"_qs}));
    // The cap applies to the list alone; the count covers all files.
    EXPECT_EQ(dao.countAll(), 2001);
    EXPECT_EQ(dao.countRecents(), 3);
}

TEST_F(DeviceFileDaoTest, CountsFilesByFolderAndKind)
{
    EXPECT_TRUE(dao.countsByKind().isEmpty());
    EXPECT_EQ(dao.countAll(), 0);

    dao.replaceFolderFiles(top,
                           {fileNamed(u"a.txt"_qs), fileNamed(u"b.pdf"_qs, u"Cours"_qs, FileKind::pdf),
                            fileNamed(u"c.pdf"_qs, u"Cours"_qs, FileKind::pdf),
                            fileNamed(u"d.epub"_qs, u"Cours/2024"_qs, FileKind::other)},
                           start);
    // A kind name this program does not know counts as other.
    database->connection().execute("UPDATE device_files SET kind = 'scroll' WHERE name = 'a.txt'");

    // Each path counts only the files directly in it, so "Cours" has 2 and its subfolder is listed
    // separately.
    const QList<QPair<QString, qint64>> expectedFolders = {{u""_qs, 1}, {u"Cours"_qs, 2}, {u"Cours/2024"_qs, 1}};
    EXPECT_EQ(dao.folderCounts(top), expectedFolders);
    // The two under other are d.epub and the renamed kind of a.txt. No text file remains, and that
    // kind is absent from the map instead of having a zero.
    const QMap<FileKind, qint64> expectedKinds = {{FileKind::pdf, 2}, {FileKind::other, 2}};
    EXPECT_EQ(dao.countsByKind(), expectedKinds);
    FileQuery renamed;
    renamed.search = u"a.txt"_qs;
    // Calling value(0) gives a default file if nothing was found, where indexing an empty list
    // would be out of range.
    EXPECT_EQ(dao.search(renamed).value(0).kind, FileKind::other);

    // A single file is named by folder and id together; four files less this one leaves 3.
    dao.deleteFile(top, top + u"/Cours/b.pdf"_qs);
    EXPECT_EQ(dao.countAll(), 3);
}
