#pragma once

#include "data/services/file_dialogs.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace lirafon {

// A folder the user granted: its key and listing id are its path here.
struct StorageGrant
{
    QString treeUri;
    QString documentId;
    QString name;
};

// One entry of a folder.
struct StorageEntry
{
    QString path;
    QString name;
    bool isDirectory = false;
    qint64 size = 0;
    QDateTime modified;
};

// Access to the device folders the user adds.
class StorageAccessService
{
public:
    virtual ~StorageAccessService() = default;

    // Opens the folder chooser; none when the user cancels.
    virtual QCoro::Task<std::optional<StorageGrant>> requestFolder() = 0;
    // Of the given folder keys, those still granted.
    virtual QStringList grantedFolders(const QStringList& folderKeys) = 0;
    // The folder's direct entries: directories and regular files only, never a link.
    // Throws AppFailure folderUnavailable when the folder cannot be listed.
    virtual QList<StorageEntry> children(const QString& path) = 0;
    // Copies at most `limit` + 1 bytes of `source` to `target`; returns the length copied.
    // Throws AppFailure fileGone when the source is missing, unreadable on other errors.
    virtual qint64 copyTo(const QString& target, const QString& source, qint64 limit) = 0;
    // Gives up the grant of a folder.
    virtual void releaseFolder(const QString& treeUri) = 0;

    // The file-system access of this platform.
    static std::unique_ptr<StorageAccessService> forPlatform(FileDialogs& dialogs);
};

// Works directly on the file system, with the system folder chooser.
class IoStorageAccess final : public StorageAccessService
{
public:
    explicit IoStorageAccess(FileDialogs& dialogs) : m_dialogs(dialogs) {}

    QCoro::Task<std::optional<StorageGrant>> requestFolder() override;
    // A folder stays granted while its path is still a folder.
    QStringList grantedFolders(const QStringList& folderKeys) override;
    QList<StorageEntry> children(const QString& path) override;
    qint64 copyTo(const QString& target, const QString& source, qint64 limit) override;
    void releaseFolder(const QString&) override {}

    // The last path segment, or the whole path when that is empty.
    static QString displayName(const QString& path);

private:
    FileDialogs& m_dialogs;
};

} // namespace lirafon
