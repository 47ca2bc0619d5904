import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// An outlined button; disabled, it is muted.
T.AbstractButton {
    id: root

    property string iconName: ""
    property bool expanded: false
    property color color: Theme.palette.text

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 54
    leftPadding: 24
    rightPadding: 24
    Layout.fillWidth: expanded

    background: Rectangle {
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Theme.palette.border

        PressOverlay {
            anchors.fill: parent
            radius: parent.radius
            control: root
            color: root.color
        }
    }

    contentItem: ButtonContent {
        text: root.text
        iconName: root.iconName
        iconSize: 19
        gap: 8
        color: root.enabled ? root.color : Theme.palette.textMuted
    }
}
