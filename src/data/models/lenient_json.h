#pragma once

#include "core/utils/enum_names.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace lirafon::LenientJson {

// An object's members in the order they are written; QJsonObject would sort the keys.
using Fields = QList<std::pair<QString, QJsonValue>>;

// The compact JSON text of the members in their order.
QString write(const Fields& fields);

// The object the text holds, or none when the text is not JSON or not an object.
std::optional<QJsonObject> parseObject(const QString& text);

// The settings read from the text's object; defaults when there is none.
template <typename Settings>
Settings decode(const QString& text)
{
    const std::optional<QJsonObject> object = parseObject(text);
    return object ? Settings::fromJson(*object) : Settings{};
}

// Readers that never fail: an absent key or a value of the wrong JSON type gives the fallback.
double number(const QJsonObject& object, QLatin1StringView key, double fallback, double min, double max);
bool flag(const QJsonObject& object, QLatin1StringView key, bool fallback);
std::optional<QString> text(const QJsonObject& object, QLatin1StringView key);

template <typename E>
E member(const QJsonObject& object, QLatin1StringView key)
{
    return fromStorage<E>(text(object, key));
}

inline QJsonValue nullable(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace lirafon::LenientJson
