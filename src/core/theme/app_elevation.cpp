/*
 * Builds each shadow preset by giving the caller's colour a fixed opacity, stronger in dark mode
 * where the preset distinguishes it.
 */
#include "core/theme/app_elevation.h"

namespace lirafon {

namespace {

// The colour's own alpha is replaced, not multiplied: a half-transparent colour gives the same
// shadow as an opaque one.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

QList<BoxShadow> AppElevation::glow(const QColor& color)
{
    return {{withOpacity(color, 0.34), 0, 10, 24}};
}

QList<BoxShadow> AppElevation::card(const QColor& color, bool isDark)
{
    return {{withOpacity(color, isDark ? 0.40 : 0.04), 0, 4, 12}, {withOpacity(color, isDark ? 0.24 : 0.02), 0, 1, 2}};
}

QList<BoxShadow> AppElevation::raised(const QColor& color, bool dark)
{
    return {{withOpacity(color, dark ? 0.52 : 0.10), 0, 12, 28}};
}

} // namespace lirafon
