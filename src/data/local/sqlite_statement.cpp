/*
 * Wraps SQLite's prepared statements so that failures to compile, bind or step become exceptions.
 * The constructor compiles the SQL, bind() fills the placeholders, step() moves to a row, and the
 * readers find a column by name and convert its value. Readers are valid only after step() has
 * returned true. They share m_nextColumn, which makes reading in SELECT order cheap.
 */
#include "data/local/sqlite_statement.h"

#include <sqlite3.h>
#include <string>

namespace lirafon {

SqliteError::SqliteError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

// Must run before any other call on the connection, which could replace the last error. Without a
// connection, only the general text for the code is available.
SqliteError SqliteError::fromConnection(sqlite3* db, int code)
{
    // The extended code is more precise: a broken UNIQUE rule gives 2067 where the plain code is
    // 19.
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return SqliteError(extended, message);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : m_db(db)
{
    // The length is passed, so the text needs no terminating zero. Only the first statement in it
    // is compiled.
    const int rc = sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &m_statement, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the handle is released here;
        // finalising a null one does nothing.
        sqlite3_finalize(m_statement);
        throw SqliteError::fromConnection(db, rc);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

// The source is left with a null handle, so the statement is finalised only once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr))
{}

void SqliteStatement::check(int rc) const
{
    if (rc != SQLITE_OK)
        throw SqliteError::fromConnection(m_db, rc);
}

void SqliteStatement::bindNull(int index)
{
    check(sqlite3_bind_null(m_statement, index));
}

void SqliteStatement::bindInteger(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_statement, index, value));
}

void SqliteStatement::bindReal(int index, double value)
{
    check(sqlite3_bind_double(m_statement, index, value));
}

void SqliteStatement::bindText(int index, const QString& value)
{
    // The length is in bytes: 5 UTF-16 units give 10. SQLITE_TRANSIENT makes SQLite copy the text,
    // since the QString may be a temporary from bindAt that is gone before step().
    check(
        sqlite3_bind_text16(m_statement, index, value.utf16(), int(value.size() * sizeof(char16_t)), SQLITE_TRANSIENT));
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw SqliteError::fromConnection(m_db, rc);
}

void SqliteStatement::run()
{
    while (step()) {
    }
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    // A reset alone keeps the old values; clearing them makes a placeholder left unbound NULL.
    sqlite3_clear_bindings(m_statement);
}

int SqliteStatement::columnIndex(std::string_view column) const
{
    // Rows are read column after column in the order of the SELECT, so the column after the one
    // read last is tried first.
    const int count = sqlite3_column_count(m_statement);
    for (int tried = 0; tried < count; ++tried) {
        // With 3 columns and m_nextColumn at 2, the order tried is 2, 0, 1.
        const int index = (m_nextColumn + tried) % count;
        if (column == sqlite3_column_name(m_statement, index)) {
            m_nextColumn = (index + 1) % count;
            return index;
        }
    }
    // A wrong name is a programming error, so handlers of SqliteError do not catch it.
    throw std::logic_error("no result column named " + std::string(column));
}

bool SqliteStatement::isNullAt(int index) const
{
    return sqlite3_column_type(m_statement, index) == SQLITE_NULL;
}

QString SqliteStatement::textAt(int index) const
{
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    if (!utf8)
        return QString();
    const int bytes = sqlite3_column_bytes(m_statement, index);
    if (decodesLikeSqlite(utf8, bytes))
        return QString::fromUtf8(utf8, bytes);
    // This conversion may invalidate the utf8 pointer, which must not be used after it.
    const auto* utf16 = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, index));
    const int units = sqlite3_column_bytes16(m_statement, index) / int(sizeof(char16_t));
    return utf16 ? QString::fromUtf16(utf16, units) : QString();
}

bool SqliteStatement::decodesLikeSqlite(const char* utf8, int bytes)
{
    // Qt and SQLite decode well-formed UTF-8 alike. They part on what SQLite itself writes for a
    // lone surrogate, on U+FFFE and U+FFFF (SQLite reads both as U+FFFD) and on overlong forms;
    // every such sequence starts with one of these bytes, and those texts take SQLite's road.
    for (int i = 0; i < bytes; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the comparisons
        // below.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte == 0xC0 || byte == 0xC1 || byte == 0xE0 || byte >= 0xED)
            return false;
    }
    return true;
}

bool SqliteStatement::isNull(std::string_view column) const
{
    return isNullAt(columnIndex(column));
}

// NULL reads as 0 here; optionalInteger keeps the two apart.
qint64 SqliteStatement::integer(std::string_view column) const
{
    return sqlite3_column_int64(m_statement, columnIndex(column));
}

std::optional<qint64> SqliteStatement::optionalInteger(std::string_view column) const
{
    const int index = columnIndex(column);
    return isNullAt(index) ? std::nullopt : std::optional<qint64>(sqlite3_column_int64(m_statement, index));
}

double SqliteStatement::real(std::string_view column) const
{
    return sqlite3_column_double(m_statement, columnIndex(column));
}

QString SqliteStatement::text(std::string_view column) const
{
    return textAt(columnIndex(column));
}

std::optional<QString> SqliteStatement::optionalText(std::string_view column) const
{
    const int index = columnIndex(column);
    return isNullAt(index) ? std::nullopt : std::optional<QString>(textAt(index));
}

} // namespace lirafon
