/*
 * Gives the interface-string key for each appearance mode; the sepia key also answers for a value
 * outside the enumeration.
 */
#include "data/models/appearance_mode.h"

namespace lirafon {

QString labelKey(AppearanceMode mode)
{
    switch (mode) {
    case AppearanceMode::system:
        return u"settings.themeSystem"_qs;
    case AppearanceMode::light:
        return u"settings.themeLight"_qs;
    case AppearanceMode::dark:
        return u"settings.themeDark"_qs;
    case AppearanceMode::sepia:
        break;
    }
    return u"settings.themeSepia"_qs;
}

} // namespace lirafon
