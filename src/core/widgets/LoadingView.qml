import QtQuick
import Lirafon

// A wait as a full page.
CenteredMessage {
    id: root

    glyph: Item {
        implicitWidth: 84
        implicitHeight: 84

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.palette.brandSoft
        }

        ProgressRing {
            anchors.fill: parent
            size: 84
            stroke: 3
        }

        AppIcon {
            anchors.centerIn: parent
            name: "graphic_eq"
            size: 30
            color: Theme.palette.brand
        }
    }
}
