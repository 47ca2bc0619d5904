/*
 * Gives access to user-chosen folders straight through the file system. A chosen folder is
 * resolved to its real path once, when it is granted; afterwards the path is checked without
 * following a link in its last segment, both when grants are confirmed and when a folder is
 * listed. Paths travel as QString and are converted to native bytes for each system call, so names
 * that do not convert back exactly are left out of listings. Failures reach callers as AppFailure,
 * with the system error as cause where there is one.
 */
#include "data/services/storage_access_service.h"

#include "core/errors/app_failure.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace lirafon {

namespace fs = std::filesystem;

namespace {

// Goes through the bytes of QFile's own file name encoding, so std::filesystem and QFile address
// the same file for one QString.
fs::path nativePath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// A name that does not survive the trip through text could never be opened again by its path.
std::optional<QString> decodedName(const fs::path& path)
{
    // On a UTF-8 system a name holding the lone byte 0xFF decodes to the replacement character,
    // which encodes to three different bytes, so the comparison fails and no name is returned.
    const QByteArray raw = QByteArray::fromStdString(path.filename().native());
    const QString name = QFile::decodeName(raw);
    if (QFile::encodeName(name) != raw)
        return std::nullopt;
    return name;
}

QDateTime modificationTime(const fs::path& path, std::error_code& error)
{
    const auto written = fs::last_write_time(path, error);
    if (error)
        return {};
    // The file clock may count from another epoch than Unix time, so the value is converted before
    // its milliseconds are taken.
    const auto system = std::chrono::file_clock::to_sys(written);
    const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

std::exception_ptr errorOf(const std::error_code& error)
{
    return std::make_exception_ptr(std::system_error(error));
}

} // namespace

std::unique_ptr<StorageAccessService> StorageAccessService::forPlatform(FileDialogs& dialogs)
{
    return std::make_unique<IoStorageAccess>(dialogs);
}

QCoro::Task<std::optional<StorageGrant>> IoStorageAccess::requestFolder()
{
    const QString title = u"Choisir un dossier"_qs;
    QCoro::Task<std::optional<QString>> choosing = m_dialogs.chooseFolder(title);
    const std::optional<QString> path = co_await std::move(choosing);
    if (!path || path->isEmpty())
        co_return std::nullopt;
    // The folder chosen may itself be a link (a Documents folder on another disk): it is granted
    // by its real path, since links are never followed once inside. Its name stays the chosen one.
    std::error_code error;
    // If Documents links to /data/docs, the grant holds /data/docs and the name Documents. Storing
    // the link itself would make grantedFolders() drop it and children() refuse it, as both reject
    // links. When the path cannot be resolved, the chosen path is granted unchanged.
    const fs::path real = fs::canonical(nativePath(*path), error);
    const QString granted = error ? *path : QFile::decodeName(QByteArray::fromStdString(real.native()));
    co_return StorageGrant{granted, granted, displayName(*path)};
}

QStringList IoStorageAccess::grantedFolders(const QStringList& folderKeys)
{
    QStringList granted;
    for (const QString& key : folderKeys) {
        std::error_code error;
        // The status is that of the path itself, so a folder since deleted or replaced by a link
        // loses its grant.
        if (fs::is_directory(fs::symlink_status(nativePath(key), error)) && !error)
            granted.append(key);
    }
    return granted;
}

QList<StorageEntry> IoStorageAccess::children(const QString& path)
{
    const fs::path folder = nativePath(path);
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // The iterator opens a link to a folder without complaint, so opening alone proves too little
    // and the path itself is checked as well.
    if (!error && !fs::is_directory(fs::symlink_status(folder, error)) && !error)
        error = std::make_error_code(std::errc::not_a_directory); // a link put where the folder was
    if (error)
        throw AppFailure::of(FailureKind::folderUnavailable, errorOf(error));

    QList<StorageEntry> entries;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        const fs::path entryPath = it->path();
        // Links are never followed; pipes, sockets and devices are never read.
        const fs::file_status status = it->symlink_status(error);
        if (error)
            break;
        const bool isDirectory = fs::is_directory(status);
        if (!isDirectory && !fs::is_regular_file(status))
            continue;
        const std::optional<QString> name = decodedName(entryPath);
        if (!name)
            continue;
        StorageEntry entry;
        entry.path = QFile::decodeName(QByteArray::fromStdString(entryPath.native()));
        entry.name = *name;
        entry.isDirectory = isDirectory;
        entry.size = isDirectory ? 0 : qint64(it->file_size(error));
        // A successful call clears the error code, so the time is read only after the size
        // succeeded; otherwise a failed size would go unnoticed.
        if (!error)
            entry.modified = modificationTime(entryPath, error);
        if (error)
            break;
        entries.append(entry);
    }
    return entries;
}

qint64 IoStorageAccess::copyTo(const QString& target, const QString& source, qint64 limit)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(nativePath(source), error);
    // A missing file, a folder and a link all fail this test, so the unchecked error code needs no
    // branch of its own.
    if (!fs::is_regular_file(status))
        throw AppFailure::of(FailureKind::fileGone);

    QFile in(source);
    QFile out(target);
    // The source is opened first: if that fails, the target is neither created nor truncated.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString reason = in.isOpen() ? out.errorString() : in.errorString();
        throw AppFailure::of(FailureKind::unreadable,
                             std::make_exception_ptr(std::runtime_error(reason.toStdString())));
    }
    // Stop one byte past the limit: enough to tell the file is too large.
    qint64 copied = 0;
    QByteArray buffer;
    while (copied <= limit) {
        // With a limit of 10 and a 50-byte source, the first read asks for 11 bytes, the loop ends
        // and 11 is returned. A result above the limit tells the caller the file is too large, and
        // the truncated target is left in place.
        buffer = in.read(std::min<qint64>(1 << 20, limit + 1 - copied));
        // An empty read means either the end or an error; the check after the loop tells them
        // apart.
        if (buffer.isEmpty())
            break;
        if (out.write(buffer) != buffer.size())
            break;
        copied += buffer.size();
    }
    if (in.error() != QFileDevice::NoError || out.error() != QFileDevice::NoError) {
        const QString reason = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
        out.close();
        QFile::remove(target);
        throw AppFailure::of(FailureKind::unreadable,
                             std::make_exception_ptr(std::runtime_error(reason.toStdString())));
    }
    return copied;
}

QString IoStorageAccess::displayName(const QString& path)
{
    // "/home/books" gives "books"; "/mnt/disk/" ends in an empty segment and is shown whole.
    const QString last = path.section(u'/', -1);
    return last.isEmpty() ? path : last;
}

} // namespace lirafon
