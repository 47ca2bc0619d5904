import QtQuick
import QtQuick.Templates as T
import Lirafon

// A compact icon button with a tooltip, which is also its accessible name.
T.AbstractButton {
    id: root

    property string iconName
    property real iconSize: 22
    property color iconColor: Theme.palette.textSecondary
    property string tooltip

    hoverEnabled: true
    implicitWidth: 40
    implicitHeight: 40
    text: tooltip
    display: T.AbstractButton.IconOnly

    background: PressOverlay {
        radius: width / 2
        control: root
    }

    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            name: root.iconName
            size: root.iconSize
            color: root.enabled ? root.iconColor : Theme.palette.textMuted
        }
    }

    LazyToolTip {
        control: root
        text: root.tooltip
        shown: root.hovered && text !== ""
    }
}
