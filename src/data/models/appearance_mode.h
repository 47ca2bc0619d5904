#pragma once

#include "core/utils/enum_names.h"

#include <QString>

namespace lirafon {

// The chosen appearance, stored by member name under "theme_mode".
enum class AppearanceMode { system, light, dark, sepia };

template <>
struct EnumNames<AppearanceMode>
{
    static constexpr std::u16string_view values[] = {u"system", u"light", u"dark", u"sepia"};
    static constexpr AppearanceMode fallback = AppearanceMode::system;
};

// The interface-string key of the mode's name.
QString labelKey(AppearanceMode mode);

} // namespace lirafon
