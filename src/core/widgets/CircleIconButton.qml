import QtQuick
import Lirafon

// A round 48 px button on a sunken disc, as in the transport bar.
AppIconButton {
    id: root

    implicitWidth: 48
    implicitHeight: 48
    iconColor: Theme.palette.text

    background: Rectangle {
        radius: width / 2
        color: Theme.palette.sunken
        border.width: 1
        border.color: Theme.palette.border

        PressOverlay {
            anchors.fill: parent
            radius: parent.radius
            control: root
        }
    }
}
