#pragma once

#include "data/local/device_file_dao.h"
#include "data/local/file_store.h"
#include "data/services/storage_access_service.h"
#include "domain/entities/device_file.h"
#include "domain/entities/document.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lirafon {

class AppDatabase;
class Clock;
class LibraryRepository;
class OcrService;

// What scanning one added folder found.
struct ScanReport
{
    // Files kept in the index.
    qint64 filesFound = 0;
    // Folders listed.
    qint64 foldersScanned = 0;
    // The file limit stopped the scan.
    bool limitReached = false;
    // The folder or depth limit left folders unlisted.
    bool truncated = false;
};

// Sent after each listed folder.
struct ScanProgress
{
    // The listed folder's path below the added folder, or the added folder's name for itself.
    QString folder;
    // Files kept so far.
    qint64 count = 0;
};

using ScanProgressCallback = std::function<void(const ScanProgress&)>;

// The folders of the device that the user added, the index of the readable files in them, and
// the way from a device file to a library document. Folder listings, file copies and the writing
// of a folder's index run on a pool thread, one at a time.
class DeviceLibraryRepository
{
public:
    // Per added folder: folders listed, deepest level listed (the added folder is level 0) and
    // files kept.
    static constexpr qint64 maxFolders = 4000;
    static constexpr int maxDepth = 7;
    static constexpr qint64 maxFiles = 20'000;

    DeviceLibraryRepository(AppDatabase& database, std::unique_ptr<StorageAccessService> access, FileStore fileStore,
                            LibraryRepository& library, OcrService& ocr, const Clock& clock);

    QList<StorageFolder> folders() { return m_dao.folders(); }
    qint64 countAll() { return m_dao.countAll(); }
    qint64 countFavorites() { return m_dao.countFavorites(); }
    qint64 countRecents() { return m_dao.countRecents(); }
    QMap<FileKind, qint64> countsByKind() { return m_dao.countsByKind(); }
    QList<DeviceFile> search(const FileQuery& query) { return m_dao.search(query); }
    void setFavorite(const DeviceFile& file, bool favorite)
    {
        m_dao.setFavorite(file.treeUri, file.documentId, favorite);
    }
    // The direct sub-folders of `folderPath` ("" for the top) of an added folder, by name
    // regardless of case, each with the number of files at any depth below it.
    QList<FolderSummary> childFolders(const QString& folderPath, const QString& treeUri);

    // Marks each stored folder available exactly when the folder access still grants it.
    QCoro::Task<> syncGrants();
    // Asks for a folder, stores and scans it; none when the user cancels. A failing scan leaves
    // the folder stored.
    QCoro::Task<std::optional<StorageFolder>> addFolder(ScanProgressCallback onProgress);
    // Lists the folder breadth first within the limits and replaces its index in one
    // transaction. When the folder itself cannot be listed it is marked unavailable, keeps its
    // former index and the failure is rethrown; sub-folders that cannot be listed are skipped.
    QCoro::Task<ScanReport> scanFolder(StorageFolder folder, ScanProgressCallback onProgress);
    // Scans every folder, oldest grant first. A folder that fails does not stop the others: the
    // first failure is rethrown once all were scanned.
    QCoro::Task<QList<ScanReport>> scanAll(ScanProgressCallback onProgress);
    // Gives up the folder's grant and deletes it with its index.
    QCoro::Task<> removeFolder(QString treeUri);
    // The library document of a device file: the one it was imported as when it still exists,
    // else a new import of a copy in the cache (photos through text recognition), or the stored
    // document of the same content. Fails with legacyWord for .doc files, tooLarge above the
    // import limit, fileGone (the file leaves the index) when it vanished, and the import's
    // failures. The cache copy is deleted in every case.
    QCoro::Task<Document> open(DeviceFile file);

private:
    // Where the cache copy of the file goes; makes its folder.
    QString cachePathFor(const DeviceFile& file) const;
    QCoro::Task<Document> importThroughCache(DeviceFile file, QString copy);

    AppDatabase& m_database;
    DeviceFileDao m_dao;
    std::unique_ptr<StorageAccessService> m_access;
    FileStore m_fileStore;
    LibraryRepository& m_library;
    OcrService& m_ocr;
    const Clock& m_clock;
};

} // namespace lirafon
