#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

namespace lirafon {

// The stored names of an enumeration's members, in declaration order. Each enumeration that is
// stored or shown by name specialises it next to its declaration:
//   template <> struct EnumNames<FailureKind> { static constexpr std::u16string_view values[] = {u"cancelled", ...}; };
// Members must be numbered 0, 1, 2... in the same order. An enumeration that is read back from
// storage also names its fallback member: `static constexpr E fallback = E::...;`.
template <typename E>
struct EnumNames;

template <typename E>
QString enumName(E value)
{
    const std::u16string_view name = EnumNames<E>::values[static_cast<std::size_t>(value)];
    return QString::fromUtf16(name.data(), qsizetype(name.size()));
}

// The member with exactly this name (case-sensitive), or none.
template <typename E>
std::optional<E> enumFromName(QStringView name)
{
    std::size_t index = 0;
    for (std::u16string_view candidate : EnumNames<E>::values) {
        if (name == QStringView(candidate.data(), qsizetype(candidate.size())))
            return static_cast<E>(index);
        ++index;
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

// The member stored under this name, else the enumeration's fallback member (none included).
template <typename E>
E fromStorage(QStringView name)
{
    return enumFromName<E>(name, EnumNames<E>::fallback);
}

template <typename E>
E fromStorage(const std::optional<QString>& name)
{
    return enumFromName<E>(name, EnumNames<E>::fallback);
}

template <typename E>
constexpr std::size_t enumCount()
{
    return std::size(EnumNames<E>::values);
}

} // namespace lirafon
