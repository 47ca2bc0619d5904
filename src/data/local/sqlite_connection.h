#pragma once

#include "data/local/sqlite_statement.h"

#include <QString>
#include <string_view>

struct sqlite3;

namespace lirafon {

// One open SQLite connection, closed when it goes out of scope.
class SqliteConnection
{
public:
    // Opens (creating when missing) the file for reading and writing; throws SqliteError when
    // it cannot be written.
    explicit SqliteConnection(const QString& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    SqliteStatement prepare(std::string_view sql) { return SqliteStatement(m_db, sql); }
    // Runs one statement without parameters, stepping through any rows it returns.
    void execute(std::string_view sql);

    qint64 userVersion();
    void setUserVersion(qint64 version);
    bool inTransaction() const;
    // Whether a checkpoint runs when the connection closes.
    void setCheckpointOnClose(bool enabled);

    void close();
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

} // namespace lirafon
