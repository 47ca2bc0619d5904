import QtQuick
import Lirafon

// The state layer of a pressable control: a faint wash of its content colour while hovered and a
// stronger one while pressed or reached by the keyboard.
Rectangle {
    // Any button: read for enabled, pressed, visualFocus and hovered.
    required property var control

    color: Theme.palette.text
    opacity: !control.enabled ? 0 : control.pressed || control.visualFocus ? 0.10 : control.hovered ? 0.04 : 0

    Behavior on opacity {
        NumberAnimation { duration: 120 }
    }
}
