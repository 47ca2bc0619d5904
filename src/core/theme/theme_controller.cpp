/*
 * Keeps the theme, the palette on screen, the text styles and the motion setting in step with the
 * chosen mode and the desktop. A mode change and the desktop's changed signal both lead to update,
 * which compares fresh values with the stored ones and signals the differences. Colours reach the
 * screen through showPalette, at once or step by step from the animation, and it rebuilds the text
 * styles as well.
 */
#include "core/theme/theme_controller.h"

#include "core/theme/app_spacing.h"
#include "core/theme/highlight_tints.h"
#include "core/theme/portal_system_appearance.h"
#include "core/utils/guarded_task.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace lirafon {

namespace {

// Without a stated preference, the desktop's palette tells: dark when its windows are darker
// than their text.
bool paletteLooksDark()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Each shadow is wrapped in a QVariant, so that QML receives an ordinary list.
QVariantList toVariantList(const QList<BoxShadow>& shadows)
{
    QVariantList list;
    for (const BoxShadow& shadow : shadows)
        list.append(QVariant::fromValue(shadow));
    return list;
}

} // namespace

ThemeController::ThemeController(QObject* parent) : ThemeController(std::make_unique<PortalSystemAppearance>(), parent)
{}

ThemeController::ThemeController(std::unique_ptr<SystemAppearance> system, QObject* parent)
    : QObject(parent), m_system(std::move(system))
{
    // Theme and text scale must be set before showPalette, which builds the text styles from them.
    m_theme = &chosenTheme();
    m_textScale = clampTextScale(m_system->textScale().value_or(1.0));
    // A desktop that does not say counts as having animations on.
    m_reducedMotion = !m_system->animationsEnabled().value_or(true);
    showPalette(m_theme->palette);

    m_animation.setDuration(animationMs);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::Linear);
    // Each step blends from m_from to the current theme's palette, so update sets both before
    // starting the animation.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        callGuarded([&] { showPalette(m_from.lerp(m_theme->palette, t.toDouble())); });
    });
    connect(m_system.get(), &SystemAppearance::changed, this, [this] { callGuarded([this] { update(); }); });
}

void ThemeController::setAppearanceMode(AppearanceMode mode, Change change)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    update(change);
}

QString ThemeController::appearanceModeName() const
{
    return enumName(m_mode);
}

void ThemeController::setAppearanceModeName(const QString& name)
{
    setAppearanceMode(fromStorage<AppearanceMode>(QStringView(name)));
}

const AppTheme& ThemeController::chosenTheme() const
{
    switch (m_mode) {
    case AppearanceMode::light:
        return AppTheme::light();
    case AppearanceMode::dark:
        return AppTheme::dark();
    case AppearanceMode::sepia:
        return AppTheme::sepia();
    case AppearanceMode::system:
        break;
    }
    // Following the system yields dark or light only; sepia has to be chosen.
    return m_system->prefersDark().value_or(paletteLooksDark()) ? AppTheme::dark() : AppTheme::light();
}

void ThemeController::update(Change change)
{
    const bool reducedMotion = !m_system->animationsEnabled().value_or(true);
    if (reducedMotion != m_reducedMotion) {
        m_reducedMotion = reducedMotion;
        emit motionChanged();
    }
    const double scale = clampTextScale(m_system->textScale().value_or(1.0));
    // Compared after clamping: a move from 1.6 to 2.0 changes nothing, as both are held at 1.5.
    if (scale != m_textScale) {
        m_textScale = scale;
        // Done before the theme check below, which returns early when only the scale has changed.
        buildTypography();
    }
    const AppTheme& theme = chosenTheme();
    // Presets are built once, so the same address means the same theme, as when going from system
    // on a dark desktop to dark.
    if (&theme == m_theme)
        return;
    m_theme = &theme;
    // Stopped first, or a running blend would go on to overwrite colours shown at once.
    m_animation.stop();
    if (change == Change::instant) {
        showPalette(theme.palette);
    } else {
        // A change during a change starts from the colours on screen.
        m_from = m_palette;
        m_animation.start();
    }
    // In an animated change this goes out while the palette is still blending.
    emit themeChanged();
}

void ThemeController::showPalette(const AppPalette& palette)
{
    m_palette = palette;
    emit paletteChanged();
    // Text styles carry their own colours, so they follow every step of a blend.
    buildTypography();
}

void ThemeController::buildTypography()
{
    m_typography = AppTypography::build(m_palette.text, m_palette.textSecondary, m_textScale);
    emit typographyChanged();
}

double ThemeController::pointsPerPixel() const
{
    // Fonts turn points into pixels at the primary screen's logical density, as QFont does.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    // At 96 dpi a pixel is 0.75 points; 96 also stands in when there is no screen or no positive
    // density.
    return 72.0 / (dpi > 0 ? dpi : 96);
}

AppTypography ThemeController::typographyAt(double textScale) const
{
    // Uses the colours now on screen with the caller's scale, which build clamps; the stored
    // styles stay as they are.
    return AppTypography::build(m_palette.text, m_palette.textSecondary, textScale);
}

double ThemeController::pageHorizontal(double width) const
{
    return AppSpacing::pageHorizontal(width);
}

QColor ThemeController::highlightSwatch(const QString& color) const
{
    return HighlightTints::swatch(fromStorage<HighlightColor>(QStringView(color)));
}

QColor ThemeController::highlightBackground(const QString& color) const
{
    // The brightness comes from the new theme, so tints switch at once while the palette may still
    // be blending.
    return HighlightTints::background(fromStorage<HighlightColor>(QStringView(color)), m_theme->brightness);
}

QVariantList ThemeController::glow(const QColor& color) const
{
    return toVariantList(AppElevation::glow(color));
}

QVariantList ThemeController::cardShadow(const QColor& color, bool dark) const
{
    // The caller says whether it is dark; the current theme is not consulted.
    return toVariantList(AppElevation::card(color, dark));
}

QVariantList ThemeController::raised(const QColor& color, bool dark) const
{
    return toVariantList(AppElevation::raised(color, dark));
}

} // namespace lirafon
