/*
 * Ties a palette to a brightness and to the colour roles derived from both. AppTheme::build fills
 * the roles, so a theme made through it has parts that agree. The presets go through it too and
 * are shared by reference.
 */
#pragma once

#include "core/theme/app_palette.h"
#include "core/utils/enum_names.h"

namespace lirafon {

// Two values serve three presets, since sepia counts as light.
enum class Brightness { light, dark };

// The names stand in the order of the enumerators, so both lists must change together.
template <>
struct EnumNames<Brightness>
{
    static constexpr std::u16string_view values[] = {u"light", u"dark"};
};

// The colour roles that a theme gives the toolkit's standard controls.
struct AppColorScheme
{
    // Each property reads the member of the same name, so a new role needs both. CONSTANT means
    // there is no change signal.
    Q_GADGET
    QML_VALUE_TYPE(appColorScheme)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer CONSTANT)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer CONSTANT)
    Q_PROPERTY(QColor errorContainer MEMBER errorContainer CONSTANT)
    Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow CONSTANT)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT)
    Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface CONSTANT)
    Q_PROPERTY(QColor onInverseSurface MEMBER onInverseSurface CONSTANT)
    Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary CONSTANT)

public:
    // AppTheme::build initialises these members by name in declaration order, so moving one here
    // means moving it there.
    QColor primary, onPrimary, secondary, onSecondary;
    QColor error, onError;
    QColor surface, onSurface;
    // Both containers receive the palette's brandSoft, and both content colours are the same too.
    QColor primaryContainer, onPrimaryContainer, secondaryContainer, onSecondaryContainer;
    QColor errorContainer, onErrorContainer;
    // The last three all receive the palette's sunken colour, so they look alike on screen.
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh, surfaceContainerHighest;
    QColor onSurfaceVariant, outline, outlineVariant;
    QColor shadow, scrim;
    // The palette's roles are swapped here: its text colour becomes the surface and its background
    // the content on it.
    QColor inverseSurface, onInverseSurface, inversePrimary;

    friend bool operator==(const AppColorScheme&, const AppColorScheme&) = default;
};

// A palette with its brightness and the colour roles built from them. Its text styles are
// AppTypography::build(palette.text, palette.textSecondary).
struct AppTheme
{
    // build fills these three members by position, so their order is part of its return statement.
    AppPalette palette;
    Brightness brightness = Brightness::light;
    // A copy of the palette's colours: editing the palette afterwards does not reach it, only a
    // new build does.
    AppColorScheme colors;

    // The brightness is not worked out from the palette, so the caller must pass the one that
    // suits it.
    static AppTheme build(const AppPalette& palette, Brightness brightness);

    // Built once: light and sepia with light brightness, dark with dark brightness.
    static const AppTheme& light();
    static const AppTheme& dark();
    static const AppTheme& sepia();

    bool isDark() const { return brightness == Brightness::dark; }
};

} // namespace lirafon
