#pragma once

#include "core/theme/app_theme.h"
#include "domain/entities/annotation.h"

#include <QColor>

namespace lirafon {

// The colours of the four highlight colours.
struct HighlightTints
{
    // The swatch shown in colour pickers.
    static QColor swatch(HighlightColor color);
    // The background of highlighted text; sepia has light brightness and takes the light tints.
    static QColor background(HighlightColor color, Brightness brightness);
};

} // namespace lirafon
