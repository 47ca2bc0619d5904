import QtQuick
import QtQuick.Templates as T
import Lirafon

// A floating button with an icon and a label over the content: the brand gradient lifted by the
// brand glow; disabled, it is muted and cannot be used.
T.AbstractButton {
    id: root

    property string iconName: "add"
    readonly property color contentColor: enabled ? Theme.palette.onBrand : Theme.palette.textMuted

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 56
    leftPadding: 16
    rightPadding: 20
    opacity: enabled ? 1 : 0.75

    Behavior on opacity {
        NumberAnimation { duration: 180 }
    }

    background: Item {
        AppShadow {
            anchors.fill: parent
            visible: root.enabled
            shadows: Theme.glow(Theme.palette.brand)
            radius: 16
        }

        BrandGradient {
            anchors.fill: parent
            visible: root.enabled
            radius: 16
        }

        Rectangle {
            anchors.fill: parent
            visible: !root.enabled
            radius: 16
            color: Theme.palette.sunken
            border.width: 1
            border.color: Theme.palette.border
        }

        PressOverlay {
            anchors.fill: parent
            radius: 16
            control: root
            color: Theme.palette.onBrand
        }
    }

    contentItem: ButtonContent {
        text: root.text
        iconName: root.iconName
        iconSize: 24
        color: root.contentColor
    }
}
