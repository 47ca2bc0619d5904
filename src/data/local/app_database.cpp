#include "data/local/app_database.h"

#include "data/local/schema_migrations.h"

#include <string>

namespace lirafon {

UnsupportedSchemaError::UnsupportedSchemaError(qint64 version)
    : std::runtime_error("the database has schema version " + std::to_string(version) + "; this program knows 0 to " +
                         std::to_string(SchemaMigrations::currentVersion))
{}

std::unique_ptr<AppDatabase> AppDatabase::open(const QString& path)
{
    std::unique_ptr<AppDatabase> database(new AppDatabase(path));
    SqliteConnection& connection = database->connection();

    // The version is read before anything can write: a file of a newer schema, or one that is
    // not a database, must stay exactly as it is. Closing must not checkpoint either.
    connection.setCheckpointOnClose(false);
    const qint64 version = connection.userVersion();
    if (version < 0 || version > SchemaMigrations::currentVersion)
        throw UnsupportedSchemaError(version);
    connection.setCheckpointOnClose(true);

    database->configure();
    connection.execute("PRAGMA journal_mode = WAL");
    database->migrate(version);
    return database;
}

void AppDatabase::configure()
{
    m_connection.execute("PRAGMA foreign_keys = ON");
    // The longest write of another connection (a rescan of 20,000 files) takes a fraction of this.
    m_connection.execute("PRAGMA busy_timeout = 10000");
}

void AppDatabase::migrate(qint64 fromVersion)
{
    if (fromVersion >= SchemaMigrations::currentVersion)
        return;
    // One run for every pending step, so that a failure leaves the former version whole.
    transaction([fromVersion](SqliteConnection& connection) {
        for (auto step = SchemaMigrations::all.begin() + fromVersion; step != SchemaMigrations::all.end(); ++step)
            (*step)(connection);
        connection.setUserVersion(SchemaMigrations::currentVersion);
    });
}

void AppDatabase::transaction(const std::function<void(SqliteConnection&)>& body)
{
    m_connection.execute("BEGIN IMMEDIATE");
    try {
        body(m_connection);
        m_connection.execute("COMMIT");
    } catch (...) {
        // Some errors end the transaction themselves; the body's error is the one that matters.
        if (m_connection.inTransaction()) {
            try {
                m_connection.execute("ROLLBACK");
            } catch (...) {
            }
        }
        throw;
    }
}

void AppDatabase::wipe()
{
    transaction([](SqliteConnection& connection) {
        for (const char* table : tables)
            connection.execute(std::string("DELETE FROM ") + table);
    });
    // The rows are gone once the commit is through; compacting only scrubs their old pages, so
    // a failure of it (no room for the copy, for one) does not undo the deletion.
    try {
        m_connection.execute("VACUUM");
    } catch (const SqliteError&) {
    }
    m_connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

} // namespace lirafon
