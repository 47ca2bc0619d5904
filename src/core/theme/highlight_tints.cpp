/*
 * Looks up highlight colours in fixed tables, using the enumerator's value as the index.
 */
#include "core/theme/highlight_tints.h"

namespace lirafon {

namespace {

// Yellow, green, blue, pink: the order of HighlightColor.
constexpr QRgb swatches[] = {0xFFF5C518, 0xFF3FAE5A, 0xFF3B82F6, 0xFFEC4899};
// Both background tables keep the order of the swatches; a new highlight colour needs an entry in
// all three.
constexpr QRgb lightBackgrounds[] = {0xFFFFF0B3, 0xFFD4F3D8, 0xFFD6E8FF, 0xFFFFDCE8};
constexpr QRgb darkBackgrounds[] = {0xFF5A4A16, 0xFF1F4A2C, 0xFF1E3A5C, 0xFF5A2438};

} // namespace

QColor HighlightTints::swatch(HighlightColor color)
{
    return QColor::fromRgba(swatches[std::size_t(color)]);
}

QColor HighlightTints::background(HighlightColor color, Brightness brightness)
{
    // The reference can bind to either table because both have the same length.
    const auto& table = brightness == Brightness::dark ? darkBackgrounds : lightBackgrounds;
    return QColor::fromRgba(table[std::size_t(color)]);
}

} // namespace lirafon
