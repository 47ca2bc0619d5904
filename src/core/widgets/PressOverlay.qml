import QtQuick
import Lirafon

// The state layer of a pressable control: a faint wash of its content colour while hovered and a
// stronger one while pressed, the focus ring while the keyboard is on it, and the pointing hand
// over it while it can be used.
Item {
    id: root

    // Any button: read for enabled, pressed, hovered and visualFocus.
    required property var control
    property real radius: 0
    property color color: Theme.palette.text
    // Whether it reacts now; a loading or non-interactive control does not.
    property bool active: control.enabled
    // Whether it draws the focus ring; false where the control marks its keyboard focus itself.
    property bool showsFocus: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.color
        opacity: !root.active ? 0 : root.control.pressed ? 0.10 : root.control.hovered ? 0.04 : 0

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }
    }

    FocusRing {
        control: root.control
        controlRadius: root.radius
        visible: root.showsFocus && root.control.visualFocus
    }

    HoverHandler {
        enabled: root.active
        cursorShape: Qt.PointingHandCursor
    }
}
