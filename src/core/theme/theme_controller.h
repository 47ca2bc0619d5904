#pragma once

#include "core/theme/app_elevation.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_typography.h"
#include "core/theme/system_appearance.h"
#include "data/models/appearance_mode.h"

#include <QObject>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

namespace lirafon {

// The theme every view draws with, as the QML singleton `Theme`. The appearance mode picks the
// theme (system follows the desktop's light or dark choice); a change of palette is animated.
class ThemeController : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    // The palette on screen: during a change, the blend between the old and the new one.
    Q_PROPERTY(lirafon::AppPalette palette READ palette NOTIFY paletteChanged)
    // The text styles in the palette on screen at the clamped text scale.
    Q_PROPERTY(lirafon::AppTypography typography READ typography NOTIFY typographyChanged)
    Q_PROPERTY(lirafon::AppColorScheme colorScheme READ colorScheme NOTIFY themeChanged)
    Q_PROPERTY(bool dark READ isDark NOTIFY themeChanged)
    Q_PROPERTY(double textScale READ textScale NOTIFY typographyChanged)
    // The desktop asks for reduced motion: repeating animations hold still. Followed live.
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY motionChanged)
    // The appearance by its stored name: "system", "light", "dark" or "sepia".
    Q_PROPERTY(QString appearanceMode READ appearanceModeName WRITE setAppearanceModeName NOTIFY themeChanged)
    // Text sizes are in pixels, fractions included; fonts take them as points (`AppText` does).
    Q_PROPERTY(double pointsPerPixel READ pointsPerPixel CONSTANT)

public:
    static constexpr int animationMs = 200;
    // How a new theme reaches the screen: blended over animationMs, or at once (the first frame
    // shows the chosen theme, never a blend from the desktop's).
    enum class Change { animated, instant };

    // Follows the desktop through the settings portal on the session bus.
    explicit ThemeController(QObject* parent = nullptr);
    explicit ThemeController(std::unique_ptr<SystemAppearance> system, QObject* parent = nullptr);

    void setAppearanceMode(AppearanceMode mode, Change change = Change::animated);
    AppearanceMode appearanceMode() const { return m_mode; }
    // The theme being shown, or being animated to.
    const AppTheme& theme() const { return *m_theme; }

    const AppPalette& palette() const { return m_palette; }
    const AppTypography& typography() const { return m_typography; }
    const AppColorScheme& colorScheme() const { return m_theme->colors; }
    bool isDark() const { return m_theme->isDark(); }
    double textScale() const { return m_textScale; }
    bool reducedMotion() const { return m_reducedMotion; }
    QString appearanceModeName() const;
    void setAppearanceModeName(const QString& name);
    double pointsPerPixel() const;

    // The text styles at another text scale than the desktop's (clamped the same way), as the
    // navigation labels take them: `Theme.typographyAt(1.3).labelSmall`. For sizes, weights and
    // spacing: a binding on it does not follow palette changes, so colours come from `palette`.
    Q_INVOKABLE lirafon::AppTypography typographyAt(double textScale) const;
    Q_INVOKABLE double pageHorizontal(double width) const;
    // By the highlight colour's stored name ("yellow", "green", "blue", "pink").
    Q_INVOKABLE QColor highlightSwatch(const QString& color) const;
    Q_INVOKABLE QColor highlightBackground(const QString& color) const;
    // Shadow presets as lists of boxShadow values.
    Q_INVOKABLE QVariantList glow(const QColor& color) const;
    Q_INVOKABLE QVariantList cardShadow(const QColor& color, bool dark) const;
    Q_INVOKABLE QVariantList raised(const QColor& color, bool dark) const;

signals:
    void paletteChanged();
    void typographyChanged();
    void themeChanged();
    void motionChanged();

private:
    const AppTheme& chosenTheme() const;
    // Moves to the chosen theme, text scale and motion, animating the palette when it changes.
    void update(Change change = Change::animated);
    void showPalette(const AppPalette& palette);
    void buildTypography();

    std::unique_ptr<SystemAppearance> m_system;
    AppearanceMode m_mode = AppearanceMode::system;
    const AppTheme* m_theme;
    double m_textScale;
    bool m_reducedMotion;
    AppPalette m_palette;
    AppPalette m_from;
    AppTypography m_typography;
    QVariantAnimation m_animation;
};

} // namespace lirafon
