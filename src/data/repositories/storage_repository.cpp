#include "data/repositories/storage_repository.h"

#include "data/local/app_database.h"
#include "data/local/file_store.h"
#include "data/services/preferences_service.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace lirafon {

QCoro::Task<StorageReport> StorageRepository::report() const
{
    // The workers get their own copy of the store: it holds nothing but two paths.
    const FileStore store = m_fileStore;
    QFuture<FileStore::LibraryUsage> library = QtConcurrent::run(&FileStore::libraryUsage, store.library());
    QFuture<qint64> scans = QtConcurrent::run(&FileStore::sizeOf, store.scans());
    QFuture<qint64> recordings = QtConcurrent::run(&FileStore::sizeOf, store.recordings());
    QFuture<qint64> database = QtConcurrent::run([store] { return store.databaseSize(); });
    QFuture<qint64> cache = QtConcurrent::run(&FileStore::sizeOf, store.cacheDirectory());
    StorageReport report;
    // The photographed pages live in their document's folder; they count with the scans.
    const FileStore::LibraryUsage libraryUsage = co_await library;
    report.libraryBytes = libraryUsage.documentBytes;
    const qint64 scansFolderBytes = co_await scans;
    report.scansBytes = libraryUsage.pageBytes + scansFolderBytes;
    report.recordingsBytes = co_await recordings;
    report.databaseBytes = co_await database;
    report.cacheBytes = co_await cache;
    co_return report;
}

QCoro::Task<> StorageRepository::clearCache() const
{
    const FileStore store = m_fileStore;
    QFuture<void> cleared = QtConcurrent::run([store] { store.clearCache(); });
    co_await cleared;
}

QCoro::Task<> StorageRepository::deleteEverything()
{
    // The database stays on this thread; only the file deletion goes to a worker.
    m_database.wipe();
    const FileStore store = m_fileStore;
    QFuture<void> deleted = QtConcurrent::run([store] { store.deleteAllFiles(); });
    co_await deleted;
    m_preferences.clear();
}

} // namespace lirafon
