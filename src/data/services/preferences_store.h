#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <stdexcept>

namespace lirafon {

// The preferences file could not be read.
class PreferencesError : public std::runtime_error
{
public:
    PreferencesError(const QString& what, const QString& path);
};

// Bool, int and string values by key, kept in a JSON file. The file is read once when the
// store is loaded; every change is written through at once, atomically.
class PreferencesStore
{
public:
    // Reads the file; a missing file is an empty store. A file that is not a regular file,
    // cannot be read or is not a JSON object throws and is left as it is.
    static PreferencesStore load(const QString& path);
    // The file in the user's configuration folder for the application.
    static QString defaultPath();

    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;

    void setBool(const QString& key, bool value);
    void setInt(const QString& key, qint64 value);
    void setString(const QString& key, const QString& value);
    void remove(const QString& key);
    void clear();

    const QString& path() const { return m_path; }

private:
    PreferencesStore(QString path, QJsonObject values);
    void set(const QString& key, const QJsonValue& value);
    // Writes the values, then keeps them: a failed write changes nothing.
    void store(QJsonObject values);

    QString m_path;
    QJsonObject m_values;
};

} // namespace lirafon
