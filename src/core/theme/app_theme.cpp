/*
 * Turns a palette and a brightness into the colour roles of the standard controls. The three
 * presets each run build once and return a reference to the same object every time, so callers may
 * compare addresses to tell the presets apart.
 */
#include "core/theme/app_theme.h"

namespace lirafon {

AppTheme AppTheme::build(const AppPalette& palette, Brightness brightness)
{
    const bool dark = brightness == Brightness::dark;
    // Content on a soft brand container takes the main text colour in a dark theme and the brand
    // colour otherwise, sepia included.
    const QColor onContainer = dark ? palette.text : palette.brand;
    // Designated initialisers must follow the order in which AppColorScheme declares its members.
    AppColorScheme colors{
        .primary = palette.brand,
        .onPrimary = palette.onBrand,
        .secondary = palette.brandAccent,
        .onSecondary = palette.onBrand,
        .error = palette.danger,
        .onError = dark ? QColor::fromRgba(0xFF2D1618) : QColor(Qt::white),
        .surface = palette.surface,
        .onSurface = palette.text,
        .primaryContainer = palette.brandSoft,
        .onPrimaryContainer = onContainer,
        .secondaryContainer = palette.brandSoft,
        .onSecondaryContainer = onContainer,
        .errorContainer = palette.dangerSoft,
        .onErrorContainer = palette.danger,
        .surfaceContainerLowest = palette.background,
        .surfaceContainerLow = palette.card,
        .surfaceContainer = palette.sunken,
        .surfaceContainerHigh = palette.sunken,
        .surfaceContainerHighest = palette.sunken,
        .onSurfaceVariant = palette.textSecondary,
        .outline = palette.border,
        .outlineVariant = palette.divider,
        .shadow = palette.shadow,
        .scrim = palette.shadow,
        .inverseSurface = palette.text,
        .onInverseSurface = palette.background,
        .inversePrimary = palette.brandAccent,
    };
    return AppTheme{palette, brightness, colors};
}

const AppTheme& AppTheme::light()
{
    static const AppTheme theme = build(AppPalette::light(), Brightness::light);
    return theme;
}

const AppTheme& AppTheme::dark()
{
    static const AppTheme theme = build(AppPalette::dark(), Brightness::dark);
    return theme;
}

const AppTheme& AppTheme::sepia()
{
    // Light brightness makes isDark() false and gives sepia a white onError.
    static const AppTheme theme = build(AppPalette::sepia(), Brightness::light);
    return theme;
}

} // namespace lirafon
