import QtQuick
import Lirafon

// A small picture of a palette: its background with two lines of text and a brand pill. The
// corners on the start and end sides are rounded only where the swatch ends the preview.
Item {
    id: root

    property appPalette swatchPalette
    property bool roundStart: true
    property bool roundEnd: true

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.swatchPalette.background
    }

    // Square corners where the swatch meets its neighbour.
    Rectangle {
        visible: !root.roundStart
        anchors.left: parent.left
        width: 12
        height: parent.height
        color: root.swatchPalette.background
    }

    Rectangle {
        visible: !root.roundEnd
        anchors.right: parent.right
        width: 12
        height: parent.height
        color: root.swatchPalette.background
    }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 0

        Rectangle {
            width: parent.width * 0.8
            height: 4
            radius: 2
            color: Qt.alpha(root.swatchPalette.text, 0.55)
        }

        Item {
            width: 1
            height: 4
        }

        Rectangle {
            width: parent.width * 0.6
            height: 4
            radius: 2
            color: Qt.alpha(root.swatchPalette.textSecondary, 0.55)
        }

        Item {
            width: 1
            height: 6
        }

        Rectangle {
            width: 18
            height: 6
            radius: 3
            color: root.swatchPalette.brand
        }
    }
}
