import QtQuick
import Lirafon

// Text in one of the theme's styles. Plain text always: what it shows may come from outside.
// The size is exact (fractions of a pixel included) and lines are `lineHeight` × size apart.
Text {
    property textStyle textStyle: Theme.typography.bodyMedium

    textFormat: Text.PlainText
    font.pointSize: textStyle.size * Theme.pointsPerPixel
    font.weight: textStyle.weight
    font.letterSpacing: textStyle.letterSpacing
    lineHeightMode: Text.FixedHeight
    lineHeight: textStyle.size * textStyle.lineHeight
    color: textStyle.color
}
