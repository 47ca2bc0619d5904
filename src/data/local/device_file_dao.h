#pragma once

#include "domain/entities/device_file.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <optional>

namespace lirafon {

class AppDatabase;
class SqliteConnection;

// The device folders the user added and the index of the readable files the last scan found in
// them. Synchronous; SQLite errors pass unchanged.
class DeviceFileDao
{
public:
    // Longest file list a search returns.
    static constexpr qint64 searchLimit = 2000;

    explicit DeviceFileDao(AppDatabase& database) : m_database(database) {}

    // Oldest grant first.
    QList<StorageFolder> folders();
    std::optional<StorageFolder> findFolder(const QString& treeUri);
    // A folder already stored keeps its grant time, last scan and file count.
    void upsertFolder(const StorageFolder& folder);
    void setFolderAvailable(const QString& treeUri, bool available);
    // Its files go with it.
    void deleteFolder(const QString& treeUri);

    // In one transaction: stores the files found by a scan at `time` (files seen before keep their
    // favourite flag, last opening and library document), drops the folder's files this scan did
    // not see and stamps the folder's scan time, file count and availability.
    void replaceFolderFiles(const QString& treeUri, const QList<DeviceFile>& files, const QDateTime& time);
    // At most searchLimit files.
    QList<DeviceFile> search(const FileQuery& query);
    // Each sub-folder path with the number of files directly in it, by path.
    QList<QPair<QString, qint64>> folderCounts(const QString& treeUri);
    // Kinds without files are absent.
    QMap<FileKind, qint64> countsByKind();
    qint64 countAll();
    qint64 countFavorites();
    // Files opened at least once.
    qint64 countRecents();
    void setFavorite(const QString& treeUri, const QString& documentId, bool favorite);
    void markOpened(const QString& treeUri, const QString& documentId, const QString& libraryDocumentId,
                    const QDateTime& at);
    void deleteFile(const QString& treeUri, const QString& documentId);

private:
    SqliteConnection& db();
    // The condition is one of the fixed texts of this class, never outside text.
    qint64 countWhere(const char* condition);

    AppDatabase& m_database;
};

} // namespace lirafon
