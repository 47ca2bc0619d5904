#pragma once

#include "data/local/storage_report.h"

#include <QCoro/QCoroTask>

namespace lirafon {

class AppDatabase;
class FileStore;
class PreferencesService;

// The storage page's operations: the space used, clearing the cache, deleting everything.
class StorageRepository
{
public:
    StorageRepository(AppDatabase& database, const FileStore& fileStore, PreferencesService& preferences)
        : m_database(database), m_fileStore(fileStore), m_preferences(preferences)
    {}

    // The five sizes, measured at the same time on background workers.
    QCoro::Task<StorageReport> report() const;
    QCoro::Task<> clearCache() const;
    // Every row, then every file, then every preference; an error stops at the step that failed.
    QCoro::Task<> deleteEverything();

private:
    AppDatabase& m_database;
    const FileStore& m_fileStore;
    PreferencesService& m_preferences;
};

} // namespace lirafon
