import QtQuick
import QtQuick.Templates as T
import Lirafon

// The round record button: a microphone that starts a take, a square that stops it. A disabled
// button (while a take is saved) is sunken and muted.
T.AbstractButton {
    id: button

    property bool recording: false

    implicitWidth: 76
    implicitHeight: 76
    hoverEnabled: true
    text: recording ? Strings.tr("speak.stopRecording") : "Enregistrer"
    Accessible.name: text

    background: Rectangle {
        radius: width / 2
        color: !button.enabled ? Theme.palette.sunken : button.recording ? Theme.palette.danger : Theme.palette.brand

        Behavior on color { ColorAnimation { duration: 200 } }

        PressOverlay {
            anchors.fill: parent
            radius: parent.radius
            control: button
            color: Theme.palette.onBrand
        }
    }

    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            name: button.recording ? "stop" : "mic"
            filled: true
            size: 34
            color: button.enabled ? Theme.palette.onBrand : Theme.palette.textMuted
        }
    }
}
