/*
 * Holds the preferences as one JSON object in memory, mirrored in one file. Loading fills the
 * object once, and the typed getters then answer from memory, treating a value of another JSON
 * type as absent. Every change builds a complete new object and hands it to store(), which writes
 * the whole file before the object in memory is replaced.
 */
#include "data/services/preferences_store.h"

#include "data/local/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <cmath>

namespace lirafon {

PreferencesError::PreferencesError(const QString& what, const QString& path)
    : std::runtime_error((what + QStringLiteral(": ") + path).toStdString())
{}

PreferencesStore::PreferencesStore(QString path, QJsonObject values)
    : m_path(std::move(path)), m_values(std::move(values))
{}

QString PreferencesStore::defaultPath()
{
    // Qt builds this folder from the application's name, so that name must be set before the first
    // call.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.json");
}

PreferencesStore PreferencesStore::load(const QString& path)
{
    QFile file(path);
    // A first run has no file and is no error; the file appears with the first write.
    if (!file.exists())
        return PreferencesStore(path, {});
    // A pipe or a device would block the start-up or never end: only a regular file is read.
    if (!QFileInfo(path).isFile())
        throw PreferencesError(QStringLiteral("the preferences are not a regular file"), path);
    if (!file.open(QIODevice::ReadOnly))
        throw PreferencesError(QStringLiteral("cannot read the preferences"), path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // An empty file and a top-level array both end here, so neither is taken for an empty store.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw PreferencesError(QStringLiteral("the preferences file is not a JSON object"), path);
    return PreferencesStore(path, document.object());
}

std::optional<bool> PreferencesStore::boolValue(const QString& key) const
{
    const QJsonValue value = m_values.value(key);
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<qint64> PreferencesStore::intValue(const QString& key) const
{
    const QJsonValue value = m_values.value(key);
    if (!value.isDouble())
        return std::nullopt;
    // Only whole numbers within the 64-bit range are ints; anything else reads as absent.
    const double number = value.toDouble();
    // The upper bound is exclusive because 2^63 itself does not fit a qint64 and converting it
    // would be undefined. A stored 15.0 reads as 15, while 15.5 reads as absent.
    if (!(number >= -0x1p63 && number < 0x1p63) || std::trunc(number) != number)
        return std::nullopt;
    return qint64(number);
}

std::optional<QString> PreferencesStore::stringValue(const QString& key) const
{
    const QJsonValue value = m_values.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

void PreferencesStore::setBool(const QString& key, bool value)
{
    set(key, value);
}

void PreferencesStore::setInt(const QString& key, qint64 value)
{
    set(key, value);
}

void PreferencesStore::setString(const QString& key, const QString& value)
{
    set(key, value);
}

void PreferencesStore::set(const QString& key, const QJsonValue& value)
{
    // The change is made on a copy, so an exception from store() leaves m_values as it was.
    QJsonObject values = m_values;
    values.insert(key, value);
    store(std::move(values));
}

void PreferencesStore::remove(const QString& key)
{
    QJsonObject values = m_values;
    values.remove(key);
    store(std::move(values));
}

void PreferencesStore::clear()
{
    store({});
}

void PreferencesStore::store(QJsonObject values)
{
    // mkpath also succeeds when the folder exists, so each write can restore a folder deleted
    // meanwhile.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        throw PreferencesError(QStringLiteral("cannot create the preferences folder"), m_path);
    writeFileAtomically(m_path, QJsonDocument(values).toJson());
    m_values = std::move(values);
}

} // namespace lirafon
