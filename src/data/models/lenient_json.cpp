/*
 * Writes ordered settings members as compact JSON text and reads single values back out of a
 * parsed object. Broken text gives no object, and a missing or mistyped member gives the caller's
 * fallback or none.
 */
#include "data/models/lenient_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace lirafon::LenientJson {

namespace {

// Qt's own form of a value: written as a one-element array, without the brackets.
QString scalarText(const QJsonValue& value)
{
    // The value is wrapped because QJsonDocument takes an array or an object at the top level. The
    // string a becomes ["a"], and cutting the first and last byte leaves "a" with its quotes and
    // any escapes.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

QString write(const Fields& fields)
{
    QString out = u"{"_qs;
    for (const auto& [key, value] : fields) {
        // The text starts as one brace, so a greater length means that a member precedes this one.
        if (out.size() > 1)
            out += u',';
        out += scalarText(key) + u':' + scalarText(value);
    }
    return out + u'}';
}

std::optional<QJsonObject> parseObject(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

double number(const QJsonObject& object, QLatin1StringView key, double fallback, double min, double max)
{
    const QJsonValue value = object.value(key);
    // An absent key reads as undefined, which is not a double, so it gives the fallback too.
    return value.isDouble() ? std::clamp(value.toDouble(), min, max) : fallback;
}

bool flag(const QJsonObject& object, QLatin1StringView key, bool fallback)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

std::optional<QString> text(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace lirafon::LenientJson
