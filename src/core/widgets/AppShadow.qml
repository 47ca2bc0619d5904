import QtQuick
import Lirafon

// The shadows of a rounded box, drawn behind it: place it first, filling the box. Each shadow is
// an image made once for its corner radius, blur and colour, stretched along the box's sides.
Item {
    id: root

    // boxShadow values, as Theme.glow, Theme.cardShadow and Theme.raised give them.
    property var shadows: []
    property real radius: 0

    Repeater {
        // By count: a change of colour (a theme change blends them) changes the images, not the items.
        model: root.shadows.length

        BorderImage {
            required property int index
            readonly property shadowPatch patch: ShadowPatches.forBox(root.shadows[index], root.radius,
                                                                      root.width, root.height)

            x: patch.rect.x
            y: patch.rect.y
            width: patch.rect.width
            height: patch.rect.height
            source: patch.source
            border.left: patch.borderX
            border.right: patch.borderX
            border.top: patch.borderY
            border.bottom: patch.borderY
        }
    }
}
