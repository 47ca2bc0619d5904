import QtQuick
import Qt5Compat.GraphicalEffects as Effects
import Lirafon

// The shadows of a rounded box, drawn behind it: place it first, filling the box.
Item {
    id: root

    // boxShadow values, as Theme.glow, Theme.cardShadow and Theme.raised give them.
    property var shadows: []
    property real radius: 0

    Repeater {
        model: root.shadows
        Effects.RectangularGlow {
            required property var modelData
            x: modelData.dx
            y: modelData.dy
            width: root.width
            height: root.height
            glowRadius: modelData.blur / 2
            spread: 0
            cornerRadius: root.radius + glowRadius
            color: modelData.color
        }
    }
}
