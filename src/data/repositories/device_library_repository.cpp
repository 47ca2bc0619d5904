/*
 * Indexes the readable files of device folders the user has granted, and imports one into the
 * library when it is opened. Adding a folder stores its grant and then scans it; a scan walks the
 * tree on worker threads and hands the list to the database at the end. Opening reuses a linked
 * library document if it still exists, and otherwise goes through a temporary cache copy. The
 * library, the OCR service, the clock and the database are shared by reference and must outlive
 * the repository.
 */
#include "data/repositories/device_library_repository.h"

#include "core/errors/app_failure.h"
#include "core/utils/background_work.h"
#include "core/utils/clock.h"
#include "core/utils/file_names.h"
#include "core/utils/row_ids.h"
#include "core/utils/white_space.h"
#include "data/local/app_database.h"
#include "data/repositories/library_repository.h"
#include "data/services/import_gate.h"
#include "data/services/ocr_service.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <deque>
#include <exception>
#include <variant>

namespace lirafon {

namespace {

// Hidden entries and the system's own folders are never descended into or indexed.
bool isSkipped(const QString& name)
{
    return name.startsWith(u'.') || name == u"Android" || name == u"LOST.DIR" || name == u".thumbnails";
}

// Both outcomes lead to a document: for a duplicate it is the one already in the library, so
// opening such a file shows that document.
Document documentOf(const ImportOutcome& outcome)
{
    if (const auto* duplicate = std::get_if<DuplicateDocument>(&outcome))
        return duplicate->existing;
    return std::get<ImportedDocument>(outcome).document;
}

} // namespace

DeviceLibraryRepository::DeviceLibraryRepository(AppDatabase& database, std::unique_ptr<StorageAccessService> access,
                                                 FileStore fileStore, LibraryRepository& library, OcrService& ocr,
                                                 const Clock& clock)
    : m_database(database), m_dao(database), m_access(std::move(access)), m_fileStore(std::move(fileStore)),
      m_library(library), m_ocr(ocr), m_clock(clock)
{}

// Derives the direct subfolders from the stored paths and their file counts. With Books/A holding
// 2 files, Books/B/C holding 3 and Music holding 1, the root yields Books with 5 and Music with 1,
// and Books yields A with 2 and B with 3.
QList<FolderSummary> DeviceLibraryRepository::childFolders(const QString& folderPath, const QString& treeUri)
{
    // The closing slash keeps a sibling such as Books2 from passing as content of Books.
    const QString prefix = folderPath.isEmpty() ? QString() : folderPath + u'/';
    QList<FolderSummary> children;
    QHash<QString, qsizetype> indexOf;
    for (const auto& [path, count] : m_dao.folderCounts(treeUri)) {
        // The second test matters at the root, where the prefix is empty: an empty path stands for
        // files lying directly there and names no subfolder.
        if (!path.startsWith(prefix) || path.size() == prefix.size())
            continue;
        const QString name = path.mid(prefix.size()).section(u'/', 0, 0);
        const auto known = indexOf.constFind(name);
        if (known != indexOf.constEnd()) {
            children[*known].fileCount += count;
            continue;
        }
        // The map holds positions, not pointers, because appending may move the list's elements.
        indexOf.insert(name, children.size());
        children.append({prefix + name, name, count});
    }
    // The sort ignores case, and being stable it leaves names that differ only in case in the
    // order they were found.
    std::stable_sort(children.begin(), children.end(), [](const FolderSummary& a, const FolderSummary& b) {
        return a.name.toLower() < b.name.toLower();
    });
    return children;
}

QCoro::Task<> DeviceLibraryRepository::syncGrants()
{
    const QList<StorageFolder> stored = m_dao.folders();
    QStringList keys;
    for (const StorageFolder& folder : stored)
        keys.append(folder.treeUri);
    // Every stored folder is asked about, so an empty answer means that none is granted any more.
    QStringList granted;
    try {
        QFuture<QStringList> answer =
            BackgroundWork::onWorker([access = m_access.get(), keys] { return access->grantedFolders(keys); });
        granted = co_await answer;
    } catch (const AppFailure&) {
        // A failed query says nothing about the grants, so the stored availability stays as it
        // was.
        co_return;
    }
    for (const StorageFolder& folder : stored) {
        const bool available = granted.contains(folder.treeUri);
        // Only folders whose state has changed are written.
        if (available != folder.isAvailable)
            m_dao.setFolderAvailable(folder.treeUri, available);
    }
}

QCoro::Task<std::optional<StorageFolder>> DeviceLibraryRepository::addFolder(ScanProgressCallback onProgress)
{
    QCoro::Task<std::optional<StorageGrant>> asking = m_access->requestFolder();
    const std::optional<StorageGrant> grant = co_await std::move(asking);
    // Without a grant nothing is stored or scanned.
    if (!grant)
        co_return std::nullopt;
    StorageFolder folder;
    folder.treeUri = grant->treeUri;
    folder.documentId = grant->documentId;
    folder.name = grant->name;
    folder.grantedAt = m_clock.now();
    // The folder is stored before the scan, so it stays in the list even if the scan then throws.
    m_dao.upsertFolder(folder);
    QCoro::Task<ScanReport> scanning = scanFolder(folder, std::move(onProgress));
    co_await std::move(scanning);
    // The row is read again to return its state after the scan; the local copy serves if the row
    // has gone in the meantime.
    co_return m_dao.findFolder(folder.treeUri).value_or(folder);
}

// Walks the tree breadth first, so when a limit stops the scan the folders nearest the root have
// been covered. The folder is taken by value because the coroutine suspends and a caller's
// reference might not last that long.
QCoro::Task<ScanReport> DeviceLibraryRepository::scanFolder(StorageFolder folder, ScanProgressCallback onProgress)
{
    struct Pending
    {
        QString path;
        QString relativePath;
        int depth = 0;
    };
    // The root has an empty relative path, which is also how the steps below recognise it.
    std::deque<Pending> queue{{folder.documentId, QString(), 0}};
    QList<DeviceFile> kept;
    ScanReport report;

    while (!queue.empty() && !report.limitReached) {
        const Pending item = std::move(queue.front());
        queue.pop_front();
        // The test follows the taking of a folder from the queue, so truncated is set only if at
        // least one folder really goes unlisted. Subfolders that fail to list are not counted
        // towards the limit.
        if (report.foldersScanned == maxFolders) {
            report.truncated = true;
            break;
        }
        QList<StorageEntry> entries;
        try {
            QFuture<QList<StorageEntry>> listing = BackgroundWork::onWorker(
                [access = m_access.get(), path = item.path] { return access->children(path); });
            entries = co_await listing;
        } catch (const AppFailure&) {
            // An unreadable subfolder is skipped and the scan goes on. If the root itself fails,
            // the folder is marked unavailable and the failure passes to the caller before any
            // file rows are replaced.
            if (!item.relativePath.isEmpty())
                continue;
            m_dao.setFolderAvailable(folder.treeUri, false);
            throw;
        }

        for (const StorageEntry& entry : std::as_const(entries)) {
            if (isSkipped(entry.name))
                continue;
            if (entry.isDirectory) {
                // A folder at exactly maxDepth is still listed, but its subfolders are not.
                if (item.depth + 1 > maxDepth) {
                    report.truncated = true;
                    continue;
                }
                const QString relativePath =
                    item.relativePath.isEmpty() ? entry.name : item.relativePath + u'/' + entry.name;
                queue.push_back({entry.path, relativePath, item.depth + 1});
                continue;
            }
            const QString extension = FileNames::extension(entry.name);
            const std::optional<FileKind> kind = fileKindFromExtension(extension);
            if (!kind)
                continue;
            // The limit is tested when one more suitable file turns up, so a tree with exactly
            // maxFiles of them does not count as cut short. The break leaves just this loop; the
            // flag then ends the outer one, after this folder has been reported and counted.
            if (kept.size() == maxFiles) {
                report.limitReached = true;
                break;
            }
            DeviceFile file;
            file.treeUri = folder.treeUri;
            file.documentId = entry.path;
            file.name = entry.name;
            // Files directly in the granted folder get an empty folder path, which childFolders
            // relies on.
            file.folderPath = item.relativePath;
            file.kind = *kind;
            file.extension = extension;
            file.sizeBytes = entry.size;
            file.modifiedAt = entry.modified;
            kept.append(file);
        }
        // The count is the running total for the whole scan, not that of this folder.
        if (onProgress)
            onProgress({item.relativePath.isEmpty() ? folder.name : item.relativePath, kept.size()});
        ++report.foldersScanned;
    }

    // Thousands of rows take a while to write: a connection of the worker's own writes them.
    QFuture<void> writing =
        BackgroundWork::onWorker([path = m_database.path(), treeUri = folder.treeUri, kept, time = m_clock.now()] {
            // The lambda has its own copies of the path, the files and the time, and the
            // connection is destroyed on the worker when it ends.
            const std::unique_ptr<AppDatabase> connection = AppDatabase::open(path);
            // A scan stopped by a limit also gets here, with the files kept up to that point.
            DeviceFileDao(*connection).replaceFolderFiles(treeUri, kept, time);
        });
    // Waiting here lets a failed write reach the caller and keeps the report back until the rows
    // are written.
    co_await writing;
    report.filesFound = kept.size();
    co_return report;
}

// Scans the folders one after another, and a failure in one does not stop the rest. If the second
// of three fails, the first and third are still indexed, but the caller gets the exception and no
// reports.
QCoro::Task<QList<ScanReport>> DeviceLibraryRepository::scanAll(ScanProgressCallback onProgress)
{
    QList<ScanReport> reports;
    std::exception_ptr firstFailure;
    for (const StorageFolder& folder : m_dao.folders()) {
        try {
            QCoro::Task<ScanReport> scanning = scanFolder(folder, onProgress);
            reports.append(co_await std::move(scanning));
        } catch (...) {
            // Later failures are dropped in favour of the first.
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    co_return reports;
}

QCoro::Task<> DeviceLibraryRepository::removeFolder(QString treeUri)
{
    try {
        // A grant that cannot be released, perhaps because it is already gone, must not keep the
        // folder in the index.
        m_access->releaseFolder(treeUri);
    } catch (const AppFailure&) {
    }
    m_dao.deleteFolder(treeUri);
    // Nothing is awaited here; this statement is what makes the function a coroutine, as its Task
    // type requires.
    co_return;
}

QCoro::Task<Document> DeviceLibraryRepository::open(DeviceFile file)
{
    if (!file.isReadable())
        throw AppFailure::of(FailureKind::legacyWord);
    if (file.libraryDocumentId) {
        // The link may point to a document since deleted from the library; in that case the file
        // is imported afresh below.
        if (std::optional<Document> stored = m_library.documentById(*file.libraryDocumentId)) {
            m_dao.markOpened(file.treeUri, file.documentId, stored->id, m_clock.now());
            co_return *stored;
        }
    }
    // The indexed size allows an early refusal without copying. It may be out of date, so the
    // copied length is checked again later.
    if (file.sizeBytes > ImportGate::maxBytes)
        throw AppFailure::of(FailureKind::tooLarge);

    const QString copy = cachePathFor(file);
    Document document;
    std::exception_ptr failure;
    try {
        QCoro::Task<Document> importing = importThroughCache(file, copy);
        document = co_await std::move(importing);
        // Marking the file links it to the document, so the next opening can take the short way
        // above. It stands inside the try so that the copy is removed even if this write fails.
        m_dao.markOpened(file.treeUri, file.documentId, document.id, m_clock.now());
    } catch (...) {
        failure = std::current_exception();
    }
    // The copy only serves the import, whichever way it ended.
    QFile::remove(copy);
    // The exception was held back until the copy was deleted.
    if (failure)
        std::rethrow_exception(failure);
    co_return document;
}

QString DeviceLibraryRepository::cachePathFor(const DeviceFile& file) const
{
    const QString folder = m_fileStore.cacheDirectory() + u"/device"_qs;
    QDir().mkpath(folder);
    // The time in front keeps files of the same name, opened at different moments, from sharing a
    // copy.
    return folder + u'/' + base36Micros(m_clock) + u'-' + FileNames::safeName(file.name);
}

// Copies the file to the cache and imports it from there, as a scanned page or as bytes. The
// caller deletes the copy, so every use of it must be finished when this task ends.
QCoro::Task<Document> DeviceLibraryRepository::importThroughCache(DeviceFile file, QString copy)
{
    // The copy stops one byte past the limit: a file that grew since the scan is never read whole.
    QFuture<qint64> copying = BackgroundWork::onWorker([access = m_access.get(), copy, source = file.documentId] {
        return access->copyTo(copy, source, ImportGate::maxBytes);
    });
    qint64 length = 0;
    try {
        length = co_await copying;
    } catch (const AppFailure& failure) {
        // A file that no longer exists leaves the index at once; other failures keep its row so
        // that it can be tried again. Either way the caller gets the failure.
        if (failure.kind() == FailureKind::fileGone)
            m_dao.deleteFile(file.treeUri, file.documentId);
        throw;
    }
    // A file of exactly maxBytes passes. The one extra byte the copy may hold is what reveals a
    // larger file.
    if (length > ImportGate::maxBytes)
        throw AppFailure::of(FailureKind::tooLarge);

    // An image has no text to extract directly, so it is read by OCR and imported as a scan of one
    // page, titled from the file name.
    if (file.kind == FileKind::image) {
        QCoro::Task<ScannedPage> reading = m_ocr.read(copy);
        const ScannedPage page = co_await std::move(reading);
        QCoro::Task<ImportOutcome> importing = m_library.importScan({page}, FileNames::title(file.name));
        co_return documentOf(co_await std::move(importing));
    }
    QFuture<QByteArray> reading = BackgroundWork::onWorker([copy] { return ImportGate::readLimited(copy); });
    QByteArray bytes = co_await reading;
    // The size of what is imported; the index may hold the size of an older version.
    const qint64 size = bytes.size();
    // The size was taken beforehand because the bytes are moved away in this call.
    QCoro::Task<ImportOutcome> importing = m_library.importBytes(std::move(bytes), file.name, size);
    co_return documentOf(co_await std::move(importing));
}

} // namespace lirafon
