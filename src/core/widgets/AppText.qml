import QtQuick
import Lirafon

// Text in one of the theme's styles. Plain text always: what it shows may come from outside.
Text {
    property textStyle textStyle: Theme.typography.bodyMedium

    textFormat: Text.PlainText
    font.pixelSize: Math.round(textStyle.size)
    font.weight: textStyle.weight
    font.letterSpacing: textStyle.letterSpacing
    lineHeightMode: Text.FixedHeight
    lineHeight: textStyle.size * textStyle.lineHeight
    color: textStyle.color
}
