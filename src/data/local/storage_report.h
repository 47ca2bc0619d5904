#pragma once

#include <QtGlobal>

namespace lirafon {

// The space used by the application, in bytes.
struct StorageReport
{
    qint64 libraryBytes = 0;
    qint64 scansBytes = 0;
    qint64 recordingsBytes = 0;
    // The database file with its write-ahead log and shared-memory companions.
    qint64 databaseBytes = 0;
    qint64 cacheBytes = 0;

    qint64 totalBytes() const { return libraryBytes + scansBytes + recordingsBytes + databaseBytes + cacheBytes; }
};

} // namespace lirafon
