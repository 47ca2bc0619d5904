#pragma once

#include "data/local/sqlite_connection.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

namespace lirafon {

// The database carries a schema version this program does not know (written by a newer
// version of it); the file is left as it is.
class UnsupportedSchemaError : public std::runtime_error
{
public:
    explicit UnsupportedSchemaError(qint64 version);
};

// The application's one SQLite connection with its schema. Data-access objects borrow it.
class AppDatabase
{
public:
    // Opens (creating when missing) the file, switches on foreign keys and the write-ahead
    // journal and brings the schema up to date. Throws SqliteError, or UnsupportedSchemaError for
    // a file of a newer schema, which is then not written to.
    static std::unique_ptr<AppDatabase> open(const QString& path);

    SqliteConnection& connection() { return m_connection; }

    // The file. Opening it again gives a connection of its own, for one long write on a worker
    // thread while this one goes on reading; a write of either waits for the other's to end.
    const QString& path() const { return m_path; }

    // Runs the body inside BEGIN IMMEDIATE/COMMIT (the write lock taken at once, waiting for
    // another connection's write to end); when the body or the commit throws, the transaction is rolled back
    // and the same error rethrown. Transactions do not nest.
    void transaction(const std::function<void(SqliteConnection&)>& body);

    // Deletes every row of every table in one transaction, then compacts the file and empties
    // the write-ahead log into it, so that no deleted content stays behind on disk.
    void wipe();

    void close() { m_connection.close(); }

    // Children before their parents, the order in which rows are wiped.
    static constexpr std::array<const char*, 9> tables = {
        "device_files", "storage_folders",   "recordings", "reading_sessions", "vocabulary",
        "annotations",  "reading_positions", "chapters",   "documents",
    };

private:
    explicit AppDatabase(const QString& path) : m_connection(path), m_path(path) {}
    // Foreign keys on, and a write waits for another connection's to end.
    void configure();
    void migrate(qint64 fromVersion);

    SqliteConnection m_connection;
    const QString m_path;
};

} // namespace lirafon
