#include "data/local/sqlite_statement.h"

#include <sqlite3.h>
#include <string>

namespace lirafon {

SqliteError::SqliteError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

SqliteError SqliteError::fromConnection(sqlite3* db, int code)
{
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return SqliteError(extended, message);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : m_db(db)
{
    const int rc = sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &m_statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        throw SqliteError::fromConnection(db, rc);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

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
    sqlite3_clear_bindings(m_statement);
}

int SqliteStatement::columnIndex(std::string_view column) const
{
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i) {
        if (column == sqlite3_column_name(m_statement, i))
            return i;
    }
    throw std::logic_error("no result column named " + std::string(column));
}

bool SqliteStatement::isNull(std::string_view column) const
{
    return sqlite3_column_type(m_statement, columnIndex(column)) == SQLITE_NULL;
}

qint64 SqliteStatement::integer(std::string_view column) const
{
    return sqlite3_column_int64(m_statement, columnIndex(column));
}

std::optional<qint64> SqliteStatement::optionalInteger(std::string_view column) const
{
    return isNull(column) ? std::nullopt : std::optional<qint64>(integer(column));
}

double SqliteStatement::real(std::string_view column) const
{
    return sqlite3_column_double(m_statement, columnIndex(column));
}

QString SqliteStatement::text(std::string_view column) const
{
    const int index = columnIndex(column);
    const auto* data = static_cast<const char16_t*>(sqlite3_column_text16(m_statement, index));
    const int bytes = sqlite3_column_bytes16(m_statement, index);
    return data ? QString::fromUtf16(data, bytes / qsizetype(sizeof(char16_t))) : QString();
}

std::optional<QString> SqliteStatement::optionalText(std::string_view column) const
{
    return isNull(column) ? std::nullopt : std::optional<QString>(text(column));
}

} // namespace lirafon
