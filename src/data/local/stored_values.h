#pragma once

// Enumerations are stored by member name through core/utils/enum_names.h.

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace lirafon::StoredValues {

// Times are stored as whole milliseconds since the epoch, rounded towards minus infinity,
// and read back as local times.
inline qint64 toMillis(const QDateTime& time)
{
    return time.toMSecsSinceEpoch();
}
inline QDateTime fromMillis(qint64 millis)
{
    return QDateTime::fromMSecsSinceEpoch(millis, Qt::LocalTime);
}
inline std::optional<qint64> toMillis(const std::optional<QDateTime>& time)
{
    return time ? std::optional<qint64>(toMillis(*time)) : std::nullopt;
}
inline std::optional<QDateTime> fromMillis(std::optional<qint64> millis)
{
    return millis ? std::optional<QDateTime>(fromMillis(*millis)) : std::nullopt;
}

// Flags are written 1 or 0 and read as set only when the stored value is exactly 1.
inline int toFlag(bool value)
{
    return value ? 1 : 0;
}
inline bool fromFlag(qint64 stored)
{
    return stored == 1;
}

} // namespace lirafon::StoredValues
