/*
 * Holds the three built-in palettes and blends one palette into another. A table of member
 * pointers gives the colours a fixed order: fromArgb fills a palette through it and lerp walks it,
 * so neither has to name a colour. The built-in palettes are shared constants, handed out by
 * reference.
 */
#include "core/theme/app_palette.h"

#include <array>
#include <cmath>

namespace lirafon {

namespace {

using Field = QColor AppPalette::*;

// The value lists below match this table by position, so a field moved here must move in all three
// lists. A colour missing here would stay an invalid QColor in built palettes and in blends.
constexpr std::array<Field, 22> fields = {
    &AppPalette::brand,      &AppPalette::brandSoft, &AppPalette::onBrand,     &AppPalette::brandAccent,
    &AppPalette::background, &AppPalette::surface,   &AppPalette::sunken,      &AppPalette::card,
    &AppPalette::border,     &AppPalette::divider,   &AppPalette::text,        &AppPalette::textSecondary,
    &AppPalette::textMuted,  &AppPalette::success,   &AppPalette::successSoft, &AppPalette::danger,
    &AppPalette::dangerSoft, &AppPalette::warning,   &AppPalette::warningSoft, &AppPalette::info,
    &AppPalette::infoSoft,   &AppPalette::shadow,
};

// The palette of 22 ARGB values in field order.
AppPalette fromArgb(const std::array<QRgb, 22>& values)
{
    AppPalette palette;
    for (std::size_t i = 0; i < fields.size(); ++i)
        palette.*fields[i] = QColor::fromRgba(values[i]);
    return palette;
}

// Channels are whole numbers; a blend that falls between two drops its fraction.
int blendChannel(int from, int to, double t)
{
    // From 10 to 15 at t = 0.5 the blend is 12.5, kept as 12. The clamp holds the channel in range
    // even for a t outside 0 to 1.
    return std::clamp(int(std::trunc(from + (to - from) * t)), 0, 255);
}

QColor blend(const QColor& from, const QColor& to, double t)
{
    return QColor(blendChannel(from.red(), to.red(), t), blendChannel(from.green(), to.green(), t),
                  blendChannel(from.blue(), to.blue(), t), blendChannel(from.alpha(), to.alpha(), t));
}

} // namespace

const AppPalette& AppPalette::light()
{
    // Built on the first call, which C++ makes thread-safe, and then kept at one address for the
    // whole run.
    static const AppPalette palette = fromArgb({
        0xFF6A1BE0, 0xFFF1EAFE, 0xFFFFFFFF, 0xFF9B30FF, 0xFFF7F5FC, 0xFFFFFFFF, 0xFFF1EEF8, 0xFFFFFFFF,
        0xFFE6E1F2, 0xFFEEEAF6, 0xFF150F24, 0xFF5E5670, 0xFF726B80, 0xFF15803D, 0xFFE8F6EE, 0xFFDC2626,
        0xFFFDECEC, 0xFFB45309, 0xFFFDF3E3, 0xFF1D4ED8, 0xFFE9EFFD, 0xFF12082A,
    });
    return palette;
}

const AppPalette& AppPalette::dark()
{
    static const AppPalette palette = fromArgb({
        0xFFA98BFF, 0xFF251A45, 0xFF12092A, 0xFFC77DFF, 0xFF0B0616, 0xFF130C22, 0xFF1B1230, 0xFF171029,
        0xFF2B2142, 0xFF221936, 0xFFF4F1FB, 0xFFA79FBC, 0xFF817996, 0xFF4ADE80, 0xFF13291D, 0xFFF87171,
        0xFF2D1618, 0xFFFBBF24, 0xFF2C2211, 0xFF93B4FD, 0xFF141F33, 0xFF000000,
    });
    return palette;
}

const AppPalette& AppPalette::sepia()
{
    static const AppPalette palette = fromArgb({
        0xFF5E2BB8, 0xFFEADFEA, 0xFFFFFFFF, 0xFF8A3FD1, 0xFFF4ECD8, 0xFFFBF5E6, 0xFFEFE4CC, 0xFFFBF5E6,
        0xFFE2D4B4, 0xFFE9DDC2, 0xFF3A2E1F, 0xFF6A5A44, 0xFF746754, 0xFF3F7A3A, 0xFFE6EFD8, 0xFFB3261E,
        0xFFF6DDD2, 0xFF9A5B00, 0xFFF5E4C0, 0xFF2F5D9A, 0xFFE3E7EC, 0xFF3A2E1F,
    });
    return palette;
}

AppPalette AppPalette::lerp(const AppPalette& other, double t) const
{
    AppPalette result;
    // At t = 0 each channel is this palette's, at t = 1 the other's.
    for (Field field : fields)
        result.*field = blend(this->*field, other.*field, t);
    return result;
}

} // namespace lirafon
