#pragma once

#include <QtGlobal>

namespace lirafon {

// The space used by the application, in bytes.
struct StorageReport
{
    // The library's documents: imported files and their texts, page images apart.
    qint64 libraryBytes = 0;
    // The photographed pages (library/<document id>/pages/) and the scans folder.
    qint64 scansBytes = 0;
    qint64 recordingsBytes = 0;
    // The database file with its write-ahead log and shared-memory companions.
    qint64 databaseBytes = 0;
    qint64 cacheBytes = 0;

    qint64 totalBytes() const { return libraryBytes + scansBytes + recordingsBytes + databaseBytes + cacheBytes; }
};

} // namespace lirafon
