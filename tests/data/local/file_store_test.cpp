/*
 * Checks the on-disk layout for documents, scans, recordings and cache, working on real files
 * under the home folder. The tests create a store, write through it or beside it, then inspect the
 * disk directly with Qt or stat. Three rules come back throughout: a document id must be well
 * formed before it becomes a path, links are never followed when measuring or deleting, and a
 * failed text write keeps the former text. Helper objects that limit file size or lock a folder
 * provoke the failures, and they act for the scope they live in.
 */
#include "data/local/file_store.h"
#include "support/file_faults.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lirafon;
using test::entriesOf;
using test::writeFile;

namespace {

// A well-formed row id: lowercase letters and digits in two parts joined by a hyphen. The refusal
// test below lists shapes that do not qualify.
const QString documentId = QStringLiteral("lz3k9f0a-1x2y3z");

} // namespace

TEST(FileStore, NamesOriginalsAndPages)
{
    // Only the extension of the user's file name survives, with its case. The last dot counts, so
    // Notes.Final.TXT gives .TXT; a leading dot as in .profile starts no extension, a final dot is
    // kept, and dots in folder names are ignored.
    const std::pair<const char*, const char*> originals[] = {
        {"Notes.Final.TXT", "original.TXT"}, {"README", "original"}, {".profile", "original"},
        {"Cours.PDF", "original.PDF"},       {"fin.", "original."},  {"dossier.v2/notes", "original"},
        {"a/b/livre.epub", "original.epub"},
    };
    for (const auto& [name, stored] : originals)
        EXPECT_EQ(FileStore::originalFileName(QString::fromUtf8(name)), QString::fromUtf8(stored)) << name;
    EXPECT_EQ(FileStore::pageFileName(1), u"page-001.jpg"_qs);
    EXPECT_EQ(FileStore::pageFileName(7), u"page-007.jpg"_qs);
    EXPECT_EQ(FileStore::pageFileName(12), u"page-012.jpg"_qs);
    // Three digits are a minimum width, not a limit: page 1000 keeps its four digits.
    EXPECT_EQ(FileStore::pageFileName(1000), u"page-1000.jpg"_qs);
}

TEST(FileStore, CreatesItsOwnerOnlyLayoutInTheApplicationFolders)
{
    const FileStore store = FileStore::create();
    const QString home = QDir::homePath();
    EXPECT_EQ(store.supportDirectory(), home + u"/.local/share/lirafon"_qs);
    EXPECT_EQ(store.databasePath(), home + u"/.local/share/lirafon/lirafon.db"_qs);
    // A folder of our own inside the cache folder, beside Qt's caches.
    EXPECT_EQ(QFileInfo(store.cacheDirectory()).absolutePath(), home + u"/.cache/lirafon"_qs);
    for (const QString& folder :
         {store.supportDirectory(), store.library(), store.scans(), store.recordings(), store.cacheDirectory()}) {
        struct stat info;
        // This has to be an ASSERT, since info is left unset when stat fails and the mode checks
        // would read garbage.
        ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0) << folder.toStdString();
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask drops the file type bits and leaves the permissions: read, write and search for
        // the owner, nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder.toStdString();
    }
    writeFile(store.library() + u"/kept.txt"_qs, "x");
    // Running the layout step again on existing folders must leave their contents in place.
    store.ensureLayout();
    EXPECT_TRUE(QFile::exists(store.library() + u"/kept.txt"_qs));
}

TEST(FileStore, WritesReadsAndDeletesADocument)
{
    const FileStore store = FileStore::create();
    EXPECT_FALSE(store.readDocumentText(documentId));
    store.deleteDocument(documentId); // unknown: nothing happens

    store.writeDocument("%PDF-1.7", documentId, u"Cours.PDF"_qs, u"Première ligne\nDeuxième"_qs);
    // The file is found under a fixed base name; the imported name contributed nothing but .PDF.
    QFile original(store.documentDir(documentId) + u"/original.PDF"_qs);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), "%PDF-1.7");
    EXPECT_EQ(store.readDocumentText(documentId), u"Première ligne\nDeuxième"_qs);
    const QString page = store.writeScanPage("jpeg", documentId, 7);
    EXPECT_EQ(page, store.documentDir(documentId) + u"/pages/page-007.jpg"_qs);

    store.writeText(documentId, u"Autre"_qs);
    EXPECT_EQ(store.readDocumentText(documentId), u"Autre"_qs);
    // The exact listing also proves that replacing the text left the original and the pages alone,
    // and no stray file behind.
    EXPECT_EQ(entriesOf(store.documentDir(documentId)), (QStringList{u"original.PDF"_qs, u"pages"_qs, u"text.txt"_qs}));

    store.deleteDocument(documentId);
    EXPECT_FALSE(QFileInfo::exists(store.documentDir(documentId)));
    EXPECT_FALSE(store.readDocumentText(documentId));
}

TEST(FileStore, RefusesPathsFromAnythingButARowId)
{
    const FileStore store = FileStore::create();
    // The id becomes a folder name under the library, so an empty one would designate the library
    // itself and .. its parent. The seventh entry starts with a valid id, which shows that the
    // whole string must match and not just its beginning.
    for (const char* id : {"", "..", "../lirafon", "a/b", "abc", "-1", "lz3k9f0a-1x2y3z/..", "LZ3-1"}) {
        const QString bad = QString::fromUtf8(id);
        EXPECT_THROW(store.documentDir(bad), std::invalid_argument) << id;
        EXPECT_THROW(store.deleteDocument(bad), std::invalid_argument) << id;
        EXPECT_THROW(store.writeText(bad, u"x"_qs), std::invalid_argument) << id;
    }
}

TEST(FileStore, FailedTextWriteLeavesTheFormerTextWhole)
{
    const FileStore store = FileStore::create();
    store.writeText(documentId, QString(100, u'a'));
    {
        // The 10,000 bytes cannot fit under 4,096, so the write breaks off partway. The limit ends
        // with this block, before the checks that follow.
        const test::FileSizeLimit limit(4096);
        EXPECT_THROW(store.writeText(documentId, QString(10'000, u'b')), FileSystemError);
    }
    EXPECT_EQ(store.readDocumentText(documentId), QString(100, u'a'));
    EXPECT_EQ(entriesOf(store.documentDir(documentId)), QStringList{u"text.txt"_qs}); // no temporary left
}

TEST(FileStore, MeasuresRegularFilesWithoutFollowingLinks)
{
    const FileStore store = FileStore::create();
    EXPECT_EQ(FileStore::sizeOf(store.library()), 0);
    EXPECT_EQ(FileStore::sizeOf(store.supportDirectory() + u"/absent"_qs), 0);
    writeFile(store.library() + u"/a/text.txt"_qs, QByteArray(100, 'a'));
    writeFile(store.library() + u"/a/pages/page-001.jpg"_qs, QByteArray(50, 'p'));
    writeFile(store.library() + u"/.hidden"_qs, QByteArray(7, 'h'));
    const QString outside = QDir::homePath() + u"/outside"_qs;
    writeFile(outside + u"/big.bin"_qs, QByteArray(10'000, 'b'));
    QFile::link(outside, store.library() + u"/linked-folder"_qs);
    QFile::link(outside + u"/big.bin"_qs, store.library() + u"/linked-file"_qs);
    // 100 + 50 + 7 = 157: nested and hidden files count, while the 10,000 bytes behind the two
    // links do not.
    EXPECT_EQ(FileStore::sizeOf(store.library()), 157);

    EXPECT_EQ(store.databaseSize(), 0);
    writeFile(store.databasePath(), QByteArray(4096, 'd'));
    writeFile(store.databasePath() + u"-wal"_qs, QByteArray(10, 'w'));
    // The write-ahead log beside the database belongs to its size: 4096 + 10 = 4106.
    EXPECT_EQ(store.databaseSize(), 4106);
}

TEST(FileStore, EmptyingStaysInsideItsFoldersAndGoesPastAStuckChild)
{
    const FileStore store = FileStore::create();
    const QString outside = QDir::homePath() + u"/Documents"_qs;
    writeFile(outside + u"/mine.txt"_qs, "do not touch");
    writeFile(store.cacheDirectory() + u"/device/123-a.pdf"_qs, "copy");
    writeFile(store.cacheDirectory() + u"/z.tmp"_qs, "tmp");
    // The cache gets a link to a folder, one to a file and one to nothing. All three must vanish
    // as entries, while the folder they lead to keeps its content.
    QFile::link(outside, store.cacheDirectory() + u"/to-documents"_qs);
    QFile::link(outside + u"/mine.txt"_qs, store.cacheDirectory() + u"/to-file"_qs);
    QFile::link(u"/nowhere"_qs, store.cacheDirectory() + u"/dangling"_qs);
    QFile::link(outside, store.library() + u'/' + documentId);
    // Qt's own caches sit beside ours and are neither emptied nor counted.
    const QString qtCache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/qmlcache/x.qmlc"_qs;
    writeFile(qtCache, "qt");

    store.deleteDocument(documentId); // a link is removed as a link
    EXPECT_FALSE(QFileInfo(store.documentDir(documentId)).isSymLink());
    store.clearCache();
    EXPECT_TRUE(QFileInfo(store.cacheDirectory()).isDir());
    EXPECT_EQ(entriesOf(store.cacheDirectory()), QStringList());
    EXPECT_EQ(entriesOf(outside), QStringList{u"mine.txt"_qs});
    EXPECT_TRUE(QFile::exists(qtCache));

    // A link standing where one of our folders belongs is dropped, and the folder made again.
    QDir(store.recordings()).removeRecursively();
    // QFile::link does not replace an existing entry, which is why the real folder is removed
    // first.
    QFile::link(outside, store.recordings());
    writeFile(store.scans() + u"/a.jpg"_qs, "a");
    writeFile(store.scans() + u"/z.jpg"_qs, "z");
    // By name, the stuck folder falls between a.jpg and z.jpg. A pass in name order that gave up
    // at the first failure, in either direction, would leave one of them.
    const test::UndeletableFolder stuck(store.scans() + u"/m-stuck"_qs);
    if (!stuck.locked())
        GTEST_SKIP() << "no way to make a folder undeletable here";
    store.deleteAllFiles();
    EXPECT_EQ(entriesOf(store.scans()), QStringList{u"m-stuck"_qs});
    EXPECT_TRUE(QFileInfo(store.recordings()).isDir());
    // isDir follows links, so the line above would also accept a link to a folder; this check
    // rules that out.
    EXPECT_FALSE(QFileInfo(store.recordings()).isSymLink());
    EXPECT_EQ(entriesOf(outside), QStringList{u"mine.txt"_qs});
}

// A long text is stored as UTF-8 a million units at a time: a surrogate pair across the end of
// a piece stays whole, and a write that fails after the first pieces still leaves the former
// text.
TEST(FileStore, StoresALongTextInPiecesWhole)
{
    const FileStore store = FileStore::create();
    // The first run is one unit short of 1 << 20, so the emoji's two UTF-16 units fall on either
    // side of that boundary. Converting the halves separately would spoil the character.
    const QString text = QString((1 << 20) - 1, u'a') + u"😀é"_qs + QString(1 << 20, u'b') + u"😀"_qs;
    store.writeText(documentId, text);
    QFile file(store.textFile(documentId));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
    EXPECT_TRUE(file.readAll() == text.toUtf8());

    {
        // The limit is 1,572,864 bytes. A first piece of 1,048,576 one-byte letters fits and the
        // second does not, so the failure comes after data has already been written.
        const test::FileSizeLimit limit((3 << 20) / 2);
        EXPECT_THROW(store.writeText(documentId, QString(3 << 20, u'c')), FileSystemError);
    }
    EXPECT_EQ(store.readDocumentText(documentId), text);
}
