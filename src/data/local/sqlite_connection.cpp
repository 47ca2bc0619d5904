#include "data/local/sqlite_connection.h"

#include <sqlite3.h>
#include <string>

namespace lirafon {

SqliteConnection::SqliteConnection(const QString& path)
{
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const SqliteError error = SqliteError::fromConnection(m_db, rc);
        close();
        throw error;
    }
    // SQLite falls back to reading alone when the file cannot be written, and every write would
    // then fail later; a file that cannot be written is refused here, untouched.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        close();
        throw SqliteError(SQLITE_READONLY, "the database file cannot be written: " + path.toStdString());
    }
    sqlite3_extended_result_codes(m_db, 1);
}

SqliteConnection::~SqliteConnection()
{
    close();
}

void SqliteConnection::execute(std::string_view sql)
{
    prepare(sql).run();
}

qint64 SqliteConnection::userVersion()
{
    SqliteStatement statement = prepare("PRAGMA user_version");
    statement.step();
    return statement.integer("user_version");
}

void SqliteConnection::setUserVersion(qint64 version)
{
    // Pragmas take no parameters; the version is our own number.
    execute("PRAGMA user_version = " + std::to_string(version));
}

bool SqliteConnection::inTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}

void SqliteConnection::setCheckpointOnClose(bool enabled)
{
    const int rc = sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteError::fromConnection(m_db, rc);
}

void SqliteConnection::close()
{
    // Every statement is finalised by its owner before this point.
    sqlite3_close(std::exchange(m_db, nullptr));
}

} // namespace lirafon
