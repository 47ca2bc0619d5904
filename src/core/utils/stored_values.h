#pragma once

#include <QDateTime>
#include <QMetaEnum>
#include <QString>
#include <QStringView>
#include <optional>

namespace lirafon::StoredValues {

// Times are stored as whole milliseconds since the epoch, rounded towards minus infinity,
// and read back as local times.
inline qint64 toMillis(const QDateTime& time) { return time.toMSecsSinceEpoch(); }
inline QDateTime fromMillis(qint64 millis) { return QDateTime::fromMSecsSinceEpoch(millis, Qt::LocalTime); }
inline std::optional<qint64> toMillis(const std::optional<QDateTime>& time)
{
    return time ? std::optional<qint64>(toMillis(*time)) : std::nullopt;
}
inline std::optional<QDateTime> fromMillis(std::optional<qint64> millis)
{
    return millis ? std::optional<QDateTime>(fromMillis(*millis)) : std::nullopt;
}

// Flags are written 1 or 0 and read as set only when the stored value is exactly 1.
inline int toFlag(bool value) { return value ? 1 : 0; }
inline bool fromFlag(qint64 stored) { return stored == 1; }

// Enumerations are stored by member name and read back by exact, case-sensitive name.
template <typename E>
QString enumName(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

template <typename E>
std::optional<E> enumFromName(QStringView name)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (name == QLatin1String(meta.key(i)))
            return static_cast<E>(meta.value(i));
    }
    return std::nullopt;
}

template <typename E>
E enumFromName(QStringView name, E fallback)
{
    return enumFromName<E>(name).value_or(fallback);
}

template <typename E>
E enumFromName(const std::optional<QString>& name, E fallback)
{
    return name ? enumFromName<E>(QStringView(*name), fallback) : fallback;
}

} // namespace lirafon::StoredValues
