import QtQuick
import Lirafon

// The tonal play button of a take tile: play, or stop while the take is playing.
AppIconButton {
    id: button

    property bool playing: false

    implicitWidth: 44
    implicitHeight: 44
    iconName: playing ? "stop" : "play_arrow"
    iconColor: Theme.palette.brand
    tooltip: playing ? Strings.tr("player.stop") : "Écouter"

    background: Rectangle {
        radius: width / 2
        color: Theme.palette.brandSoft

        PressOverlay {
            anchors.fill: parent
            radius: parent.radius
            control: button
            color: Theme.palette.brand
        }
    }
}
