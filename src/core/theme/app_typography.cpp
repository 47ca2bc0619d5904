/*
 * Builds the text styles from two colours and a text scale held within bounds. Only the size is
 * multiplied: letter spacing stays fixed, and line height follows because it is a multiple of the
 * size.
 */
#include "core/theme/app_typography.h"

#include <algorithm>
#include <cmath>

namespace lirafon {

double clampTextScale(double systemScale)
{
    // NaN compares false with both bounds and would pass through the clamp, so it is caught first;
    // infinities also give 1.0.
    if (!std::isfinite(systemScale))
        return 1.0;
    return std::clamp(systemScale, 0.9, 1.5);
}

AppTypography AppTypography::build(const QColor& text, const QColor& secondary, double textScale)
{
    // A scale of 2.0 is held at 1.5, so bodyLarge goes from 16 to 24.
    const double scale = clampTextScale(textScale);
    const auto style = [scale](double size, int weight, double letterSpacing, double lineHeight, const QColor& color) {
        return TextStyle{size * scale, weight, letterSpacing, lineHeight, color};
    };
    return AppTypography{
        .displaySmall = style(32, 700, -0.8, 1.18, text),
        .headlineMedium = style(26, 700, -0.5, 1.22, text),
        .headlineSmall = style(21, 700, -0.3, 1.28, text),
        .titleLarge = style(18, 600, -0.2, 1.3, text),
        .titleMedium = style(15.5, 600, -0.1, 1.35, text),
        .titleSmall = style(13.5, 600, 0, 1.35, secondary),
        .bodyLarge = style(16, 400, 0, 1.55, text),
        .bodyMedium = style(14.5, 400, 0, 1.5, secondary),
        .bodySmall = style(13, 400, 0, 1.45, secondary),
        .labelLarge = style(15, 600, 0.1, 1.2, text),
        .labelMedium = style(13, 600, 0.2, 1.2, secondary),
        .labelSmall = style(11.5, 600, 0.6, 1.2, secondary),
    };
}

} // namespace lirafon
