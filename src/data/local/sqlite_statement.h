#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace lirafon {

// An error reported by SQLite, with its extended result code.
class SqliteError : public std::runtime_error
{
public:
    SqliteError(int code, const std::string& message);
    // The message and code of the connection's last error.
    static SqliteError fromConnection(sqlite3* db, int code);

    int code() const noexcept { return m_code; }

private:
    int m_code;
};

// One prepared statement, finalised when it goes out of scope (also when an error unwinds).
// Parameters are positional ("?") and bound in order; result columns are read by name.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds the values to the placeholders 1, 2, 3... in order.
    template <typename... Values>
    SqliteStatement& bind(const Values&... values)
    {
        int index = 0;
        (bindAt(++index, values), ...);
        return *this;
    }

    // Steps once: true when a row is ready to be read, false when the statement is done.
    bool step();
    // Steps until the statement is done (for writes).
    void run();
    // Makes the statement ready to be run again with new values (batch writes).
    void reset();

    // Every remaining row, each made into a value by `read`.
    template <typename Read>
    auto collect(Read read) -> QList<std::invoke_result_t<Read, const SqliteStatement&>>
    {
        QList<std::invoke_result_t<Read, const SqliteStatement&>> values;
        while (step())
            values.append(read(std::as_const(*this)));
        return values;
    }
    // The next row made into a value by `read`, or none when there is no row.
    template <typename Read>
    auto first(Read read) -> std::optional<std::invoke_result_t<Read, const SqliteStatement&>>
    {
        if (!step())
            return std::nullopt;
        return read(std::as_const(*this));
    }

    bool isNull(std::string_view column) const;
    qint64 integer(std::string_view column) const;
    std::optional<qint64> optionalInteger(std::string_view column) const;
    double real(std::string_view column) const;
    QString text(std::string_view column) const;
    std::optional<QString> optionalText(std::string_view column) const;

private:
    template <typename T>
    void bindAt(int index, const T& value)
    {
        if constexpr (std::is_same_v<T, std::nullopt_t>)
            bindNull(index);
        else if constexpr (std::is_integral_v<T>)
            bindInteger(index, static_cast<qint64>(value));
        else if constexpr (std::is_floating_point_v<T>)
            bindReal(index, static_cast<double>(value));
        else if constexpr (requires { value.has_value(); }) {
            if (value)
                bindAt(index, *value);
            else
                bindNull(index);
        } else
            bindText(index, QString(value));
    }
    void bindNull(int index);
    void bindInteger(int index, qint64 value);
    void bindReal(int index, double value);
    void bindText(int index, const QString& value);
    void check(int rc) const;
    int columnIndex(std::string_view column) const;
    bool isNullAt(int index) const;
    QString textAt(int index) const;
    // Whether Qt's UTF-8 decoder gives exactly the text that SQLite's UTF-16 reading would.
    static bool decodesLikeSqlite(const char* utf8, int bytes);

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    // Where the next by-name column look-up starts.
    mutable int m_nextColumn = 0;
};

} // namespace lirafon
