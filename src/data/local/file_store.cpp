/*
 * Turns row ids into paths under the support folder and writes, reads, measures and deletes the
 * files there. An id passes checkedId in documentDir or takeFile, so every write or deletion built
 * on those two inherits the check. Writes make the document's folder first and then go through
 * writeFileAtomically; deletions end in removeEntry, which treats a link as a link. The
 * constructor only keeps two paths and touches no disk: create() also runs ensureLayout, while a
 * store constructed directly has its folders only once ensureLayout is called.
 */
#include "data/local/file_store.h"

#include "core/utils/row_ids.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lirafon {

namespace {

// The execute bit on a folder is what lets its owner enter it; with read and write alone the files
// inside could not be opened.
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Creates the folder and any missing parent, each owner-only.
void makeOwnerOnlyPath(const QString& path)
{
    // Climbs until it meets a folder that exists, then creates on the way back, since mkdir makes
    // one level only. With /a present and /a/b/c asked for, it makes /a/b and then /a/b/c. Folders
    // already there keep their permissions.
    const QFileInfo info(path);
    if (info.isDir())
        return;
    const QString parent = info.absolutePath();
    // A root is its own parent; without this test a root that is not there would recurse without
    // end.
    if (parent != info.absoluteFilePath())
        makeOwnerOnlyPath(parent);
    // mkdir also fails when the folder exists, so a second look accepts one that something else
    // made in the meantime.
    if (!QDir().mkdir(path, ownerOnly) && !QFileInfo(path).isDir())
        throw FileSystemError(QStringLiteral("cannot create the folder"), path);
}

// Removes a file, a link (as a link, never what it points to) or a folder with its content.
// Returns false when something could not be removed; the rest is removed all the same.
bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    // isDir() looks through a link, so the isSymLink() test is what sends a link to a folder to
    // the plain remove below.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// Ids become file names: only the row-id form gets that far, never "..", "/" or the like.
const QString& checkedId(const QString& id)
{
    // Throws before any path exists. The result is the argument's own reference, meant for use
    // inside the same expression.
    if (!RowIdGenerator::isValid(id))
        throw std::invalid_argument("not a row id: " + id.toStdString());
    return id;
}

// Removes what is at the path, if anything.
void removeExisting(const QString& path)
{
    const QFileInfo info(path);
    // exists() is false for a link whose target is gone; the isSymLink() test lets such a link be
    // removed too.
    if ((info.exists() || info.isSymLink()) && !removeEntry(path))
        throw FileSystemError(QStringLiteral("cannot delete"), path);
}

QString ownCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/files");
}

} // namespace

FileStore::FileStore(QString supportDirectory, QString cacheDirectory)
    : m_supportDirectory(std::move(supportDirectory)), m_cacheDirectory(std::move(cacheDirectory))
{}

FileStore FileStore::create()
{
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // An empty location has to stop here: joined with "/library" it would name a folder at the
    // root of the file system.
    if (support.isEmpty() || cache.isEmpty())
        throw FileSystemError(QStringLiteral("the platform gives no application folder"), QString());
    FileStore store(support, ownCacheFolder());
    store.ensureLayout();
    return store;
}

void FileStore::ensureLayout() const
{
    for (const QString& folder : {library(), scans(), recordings(), m_cacheDirectory}) {
        makeOwnerOnlyPath(folder);
        // The mode given to mkdir reaches new folders only; this sets it again on folders kept
        // from an earlier run.
        QFile::setPermissions(folder, ownerOnly);
    }
}

QString FileStore::library() const
{
    return m_supportDirectory + QStringLiteral("/library");
}

QString FileStore::scans() const
{
    return m_supportDirectory + QStringLiteral("/scans");
}

QString FileStore::recordings() const
{
    return m_supportDirectory + QStringLiteral("/recordings");
}

QString FileStore::databasePath() const
{
    return m_supportDirectory + QStringLiteral("/lirafon.db");
}

QString FileStore::documentDir(const QString& documentId) const
{
    return library() + u'/' + checkedId(documentId);
}

QString FileStore::takeFile(const QString& takeId) const
{
    return recordings() + u'/' + checkedId(takeId) + QStringLiteral(".m4a");
}

QString FileStore::textFile(const QString& documentId) const
{
    return documentDir(documentId) + QStringLiteral("/text.txt");
}

QString FileStore::originalFile(const QString& documentId, const QString& originalName) const
{
    return documentDir(documentId) + u'/' + originalFileName(originalName);
}

QString FileStore::originalFileName(const QString& originalName)
{
    // "in/Report.v2.PDF" gives the name "Report.v2.PDF", last dot at 9, so "original.PDF". Without
    // a slash lastIndexOf returns -1 and mid(0) keeps the whole name. ".epub" has its dot at 0 and
    // gives plain "original".
    const QString name = originalName.mid(originalName.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return QStringLiteral("original") + (dot > 0 ? name.mid(dot) : QString());
}

QString FileStore::pageFileName(int pageNumber)
{
    // Three digits are a minimum: 7 gives page-007.jpg and 1000 gives page-1000.jpg, so order by
    // name equals page order up to 999.
    return QStringLiteral("page-%1.jpg").arg(pageNumber, 3, 10, QLatin1Char('0'));
}

void FileStore::writeDocument(const QByteArray& bytes, const QString& documentId, const QString& originalName,
                              const QString& text) const
{
    makeOwnerOnlyPath(documentDir(documentId));
    writeFileAtomically(originalFile(documentId, originalName), bytes);
    writeFileAtomically(textFile(documentId), text.toUtf8());
}

void FileStore::writeText(const QString& documentId, const QString& text) const
{
    makeOwnerOnlyPath(documentDir(documentId));
    writeFileAtomically(textFile(documentId), text.toUtf8());
}

std::optional<QString> FileStore::readDocumentText(const QString& documentId) const
{
    QFile file(textFile(documentId));
    // No file gives none, an empty file gives an empty string, and a file that exists but cannot
    // be opened throws.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw FileSystemError(QStringLiteral("cannot read the file"), file.fileName());
    return QString::fromUtf8(file.readAll());
}

QString FileStore::writeScanPage(const QByteArray& bytes, const QString& documentId, int pageNumber) const
{
    const QString pages = documentDir(documentId) + QStringLiteral("/pages");
    makeOwnerOnlyPath(pages);
    // The name depends on the number alone, so writing the same page again replaces its former
    // file.
    const QString path = pages + u'/' + pageFileName(pageNumber);
    writeFileAtomically(path, bytes);
    return path;
}

void FileStore::deleteDocument(const QString& documentId) const
{
    removeExisting(documentDir(documentId));
}

void FileStore::deleteTake(const QString& takeId) const
{
    removeExisting(takeFile(takeId));
}

namespace {

// Calls `add` with the path and length of every regular file at any depth below the folder;
// links are neither counted nor followed.
template <typename Add>
void measureFiles(const QString& folder, Add add)
{
    // The root is tested by itself because the iterator would list the target of a link passed as
    // its starting folder. A missing folder simply adds nothing.
    const QFileInfo root(folder);
    if (!root.isDir() || root.isSymLink())
        return;
    // Without the FollowSymlinks flag the walk enters no linked folder, but links to files are
    // still listed, hence the test in the loop.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (!entry.isSymLink() && entry.isFile())
            add(entries.filePath(), entry.size());
    }
}

} // namespace

qint64 FileStore::sizeOf(const QString& folder)
{
    qint64 total = 0;
    measureFiles(folder, [&total](const QString&, qint64 size) { total += size; });
    return total;
}

FileStore::LibraryUsage FileStore::libraryUsage(const QString& library)
{
    LibraryUsage usage;
    // The extra 1 is the slash after the folder, so the path must come without a trailing one. For
    // "/s/library" the prefix is 11, and "/s/library/ID/pages/page-001.jpg" leaves
    // "ID/pages/page-001.jpg".
    const qsizetype prefix = library.size() + 1;
    measureFiles(library, [&](const QString& path, qint64 size) {
        // <document id>/pages/<file>: a photographed page.
        const QStringView inside = QStringView(path).mid(prefix);
        // "ID/pages/..." counts as a page and "ID/text.txt" as a document. A file lying directly
        // in the library has no slash, gives -1 and counts as a document too.
        const qsizetype slash = inside.indexOf(u'/');
        if (slash > 0 && inside.mid(slash + 1).startsWith(u"pages/"))
            usage.pageBytes += size;
        else
            usage.documentBytes += size;
    });
    return usage;
}

qint64 FileStore::databaseSize() const
{
    qint64 total = 0;
    const QString database = databasePath();
    // In write-ahead mode SQLite keeps recent changes in "-wal" and its index in "-shm". Either
    // may be absent and then adds nothing.
    for (const QString& path : {database, database + QStringLiteral("-wal"), database + QStringLiteral("-shm")}) {
        const QFileInfo file(path);
        if (file.isFile() && !file.isSymLink())
            total += file.size();
    }
    return total;
}

void FileStore::emptyFolder(const QString& folder) const
{
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        // Something put a link where our folder belongs: drop the link, never what it points to.
        QFile::remove(folder);
        makeOwnerOnlyPath(folder);
        return;
    }
    if (!info.isDir())
        return;
    // A child that cannot be removed is left; the others still go.
    const QDir dir(folder);
    // The names are listed before anything is removed, so deleting does not disturb the loop.
    // Hidden and System bring in dot files and broken links; NoDotAndDotDot keeps ".." out, which
    // would otherwise lead to the parent folder.
    for (const QString& child : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        removeEntry(dir.filePath(child));
}

void FileStore::deleteAllFiles() const
{
    // The database lies beside these folders, not in one of them, so it stays.
    for (const QString& folder : {library(), scans(), recordings(), m_cacheDirectory})
        emptyFolder(folder);
}

void FileStore::clearCache() const
{
    emptyFolder(m_cacheDirectory);
}

} // namespace lirafon
