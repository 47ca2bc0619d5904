/*
 * Fixes the theme's colours, spacing, shadows and text sizes to exact values, so a deliberate
 * change of design has to be repeated here. The palette is checked first, by property name and
 * then by blending; the themes built on it are checked for brightness and for the palette colour
 * behind each tested role. Highlight tints take only the brightness from a theme. Shadows and
 * typography receive palette colours as arguments, so their tests also check that those colours
 * are carried through.
 */
#include "core/theme/app_elevation.h"
#include "core/theme/app_spacing.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_typography.h"
#include "core/theme/highlight_tints.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

// Reads a colour through the gadget's meta-object, the way QML reads it.
QRgb colourNamed(const AppPalette& palette, const char* name)
{
    const QMetaObject& meta = AppPalette::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    // An unknown name gives -1. This is an EXPECT because an ASSERT can only be used in a function
    // that returns void.
    EXPECT_GE(index, 0) << name;
    return meta.property(index).readOnGadget(&palette).value<QColor>().rgba();
}

} // namespace

TEST(AppPalette, EachNamedColourHasItsValueInTheThreePalettes)
{
    struct Row
    {
        const char* name;
        // Written as 0xAARRGGBB, the layout of QRgb; every value below starts with FF, fully
        // opaque.
        QRgb light, dark, sepia;
    };
    const Row rows[] = {
        {"brand", 0xFF6A1BE0, 0xFFA98BFF, 0xFF5E2BB8},       {"brandSoft", 0xFFF1EAFE, 0xFF251A45, 0xFFEADFEA},
        {"onBrand", 0xFFFFFFFF, 0xFF12092A, 0xFFFFFFFF},     {"brandAccent", 0xFF9B30FF, 0xFFC77DFF, 0xFF8A3FD1},
        {"background", 0xFFF7F5FC, 0xFF0B0616, 0xFFF4ECD8},  {"surface", 0xFFFFFFFF, 0xFF130C22, 0xFFFBF5E6},
        {"sunken", 0xFFF1EEF8, 0xFF1B1230, 0xFFEFE4CC},      {"card", 0xFFFFFFFF, 0xFF171029, 0xFFFBF5E6},
        {"border", 0xFFE6E1F2, 0xFF2B2142, 0xFFE2D4B4},      {"divider", 0xFFEEEAF6, 0xFF221936, 0xFFE9DDC2},
        {"text", 0xFF150F24, 0xFFF4F1FB, 0xFF3A2E1F},        {"textSecondary", 0xFF5E5670, 0xFFA79FBC, 0xFF6A5A44},
        {"textMuted", 0xFF726B80, 0xFF817996, 0xFF746754},   {"success", 0xFF15803D, 0xFF4ADE80, 0xFF3F7A3A},
        {"successSoft", 0xFFE8F6EE, 0xFF13291D, 0xFFE6EFD8}, {"danger", 0xFFDC2626, 0xFFF87171, 0xFFB3261E},
        {"dangerSoft", 0xFFFDECEC, 0xFF2D1618, 0xFFF6DDD2},  {"warning", 0xFFB45309, 0xFFFBBF24, 0xFF9A5B00},
        {"warningSoft", 0xFFFDF3E3, 0xFF2C2211, 0xFFF5E4C0}, {"info", 0xFF1D4ED8, 0xFF93B4FD, 0xFF2F5D9A},
        {"infoSoft", 0xFFE9EFFD, 0xFF141F33, 0xFFE3E7EC},    {"shadow", 0xFF12082A, 0xFF000000, 0xFF3A2E1F},
    };
    // A property added to the palette without a row here fails at this point, so no colour goes
    // unchecked.
    ASSERT_EQ(AppPalette::staticMetaObject.propertyCount(), int(std::size(rows)));
    for (const Row& row : rows) {
        EXPECT_EQ(colourNamed(AppPalette::light(), row.name), row.light) << row.name;
        EXPECT_EQ(colourNamed(AppPalette::dark(), row.name), row.dark) << row.name;
        EXPECT_EQ(colourNamed(AppPalette::sepia(), row.name), row.sepia) << row.name;
    }
}

TEST(AppPalette, BlendsEveryColourChannelByChannel)
{
    const AppPalette& light = AppPalette::light();
    const AppPalette& dark = AppPalette::dark();
    // FF6A1BE0 to FFA98BFF: 106 to 169, 27 to 139, 224 to 255.
    const AppPalette half = light.lerp(dark, 0.5);
    // The exact middles are 137.5, 83 and 239.5; the halves are cut off, not rounded up.
    EXPECT_EQ(half.brand, QColor(137, 83, 239));
    // At both ends the blend must equal the palette itself, with no rounding left over.
    EXPECT_EQ(light.lerp(dark, 0.0), light);
    EXPECT_EQ(light.lerp(dark, 1.0), dark);
    // Every field takes part, down to the last one.
    EXPECT_EQ(light.lerp(dark, 1.0).shadow, dark.shadow);
    // The light shadow 12082A is 18, 8, 42 and the dark one is black, so each channel is halved.
    EXPECT_EQ(half.shadow, QColor(9, 4, 21));
}

TEST(AppTheme, BrightnessAndColourRolesFollowThePalette)
{
    EXPECT_EQ(AppTheme::light().brightness, Brightness::light);
    // Sepia has a palette of its own but counts as light wherever only the brightness is asked
    // for.
    EXPECT_EQ(AppTheme::sepia().brightness, Brightness::light);
    EXPECT_EQ(AppTheme::dark().brightness, Brightness::dark);
    EXPECT_EQ(AppTheme::sepia().palette, AppPalette::sepia());

    // In dark this is the palette's dangerSoft, a deep red; light and sepia both use white.
    EXPECT_EQ(AppTheme::dark().colors.onError.rgba(), 0xFF2D1618u);
    EXPECT_EQ(AppTheme::light().colors.onError.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(AppTheme::sepia().colors.onError.rgba(), 0xFFFFFFFFu);
    // On the containers: brand in light brightness, the main text in dark.
    EXPECT_EQ(AppTheme::light().colors.onPrimaryContainer, AppPalette::light().brand);
    EXPECT_EQ(AppTheme::dark().colors.onSecondaryContainer, AppPalette::dark().text);
    // In dark the container roles reuse three palette colours: background for the lowest, card for
    // the low one and sunken for the highest.
    EXPECT_EQ(AppTheme::dark().colors.surfaceContainerLowest, AppPalette::dark().background);
    EXPECT_EQ(AppTheme::dark().colors.surfaceContainerLow, AppPalette::dark().card);
    EXPECT_EQ(AppTheme::dark().colors.surfaceContainerHighest, AppPalette::dark().sunken);
    EXPECT_EQ(AppTheme::light().colors.onInverseSurface, AppPalette::light().background);
}

TEST(HighlightTints, SepiaTakesTheLightBackgrounds)
{
    // The swatch takes no brightness, so a highlight has one swatch colour for all themes, while
    // its background differs between light and dark.
    EXPECT_EQ(HighlightTints::swatch(HighlightColor::pink).rgba(), 0xFFEC4899u);
    EXPECT_EQ(HighlightTints::background(HighlightColor::yellow, AppTheme::sepia().brightness).rgba(), 0xFFFFF0B3u);
    EXPECT_EQ(HighlightTints::background(HighlightColor::blue, Brightness::light).rgba(), 0xFFD6E8FFu);
    EXPECT_EQ(HighlightTints::background(HighlightColor::green, Brightness::dark).rgba(), 0xFF1F4A2Cu);
    EXPECT_EQ(HighlightTints::background(HighlightColor::pink, AppTheme::dark().brightness).rgba(), 0xFF5A2438u);
}

TEST(AppSpacing, PagePaddingWidensFrom600)
{
    // The limit itself belongs to the wide side: 599.9 still gets 20, and 600 gets 32.
    EXPECT_EQ(AppSpacing::pageHorizontal(599.9), 20);
    EXPECT_EQ(AppSpacing::pageHorizontal(600), 32);
}

TEST(AppElevation, PresetsDependOnBrightness)
{
    const QColor shadow = AppPalette::light().shadow;
    const QList<BoxShadow> glow = AppElevation::glow(shadow);
    ASSERT_EQ(glow.size(), 1);
    // QColor stores alpha as an integer, so 0.34 need not come back exactly; the tolerance allows
    // for that.
    EXPECT_NEAR(glow[0].color.alphaF(), 0.34, 0.005);
    // rgb() leaves the alpha out, so this shows that only the opacity of the given colour was
    // changed.
    EXPECT_EQ(glow[0].color.rgb(), shadow.rgb());
    EXPECT_EQ(glow[0].dy, 10);
    EXPECT_EQ(glow[0].blur, 24);

    const QList<BoxShadow> lightCard = AppElevation::card(shadow);
    // The second argument asks for the dark variant, and leaving it out gives the light one. Dark
    // shadows are far stronger, 0.40 against 0.04 for the first layer.
    const QList<BoxShadow> darkCard = AppElevation::card(shadow, true);
    ASSERT_EQ(lightCard.size(), 2);
    EXPECT_NEAR(lightCard[0].color.alphaF(), 0.04, 0.005);
    EXPECT_NEAR(darkCard[0].color.alphaF(), 0.40, 0.005);
    EXPECT_NEAR(darkCard[1].color.alphaF(), 0.24, 0.005);
    EXPECT_EQ(darkCard[1].dy, 1);
    EXPECT_EQ(darkCard[1].blur, 2);

    EXPECT_NEAR(AppElevation::raised(shadow, true)[0].color.alphaF(), 0.52, 0.005);
    EXPECT_NEAR(AppElevation::raised(shadow, false)[0].color.alphaF(), 0.10, 0.005);
    EXPECT_EQ(AppElevation::raised(shadow, false)[0].blur, 28);
}

TEST(AppTypography, TextScaleIsClampedAndReachesEverySize)
{
    EXPECT_EQ(clampTextScale(2.0), 1.5);
    EXPECT_EQ(clampTextScale(0.8), 0.9);
    EXPECT_EQ(clampTextScale(1.2), 1.2);
    // NaN compares false with both limits, so a plain clamp would let it through into every size;
    // it falls back to the neutral scale instead.
    EXPECT_EQ(clampTextScale(std::nan("")), 1.0);

    const QColor text = AppPalette::light().text;
    const QColor secondary = AppPalette::light().textSecondary;
    const AppTypography normal = AppTypography::build(text, secondary);
    const AppTypography large = AppTypography::build(text, secondary, 2.0);
    EXPECT_EQ(normal.bodyMedium.size, 14.5);
    // build clamps the scale itself: 2.0 becomes 1.5, which gives 21.75 here and 48 for
    // displaySmall, from a base of 32.
    EXPECT_EQ(large.bodyMedium.size, 14.5 * 1.5);
    EXPECT_EQ(large.displaySmall.size, 48);
    // The lower limit works the same way: 0.8 is raised to 0.9, so 11.5 becomes 10.35.
    EXPECT_EQ(AppTypography::build(text, secondary, 0.8).labelSmall.size, 11.5 * 0.9);
    // Spacing and line height are not scaled.
    EXPECT_EQ(large.displaySmall.letterSpacing, -0.8);
    EXPECT_EQ(large.bodyLarge.lineHeight, 1.55);

    EXPECT_EQ(normal.titleMedium.weight, 600);
    EXPECT_EQ(normal.headlineSmall.weight, 700);
    // The first colour passed to build goes to titleMedium and labelLarge, the second to
    // titleSmall and labelMedium.
    EXPECT_EQ(normal.titleMedium.color, text);
    EXPECT_EQ(normal.titleSmall.color, secondary);
    EXPECT_EQ(normal.labelLarge.color, text);
    EXPECT_EQ(normal.labelMedium.color, secondary);
}
