import QtQuick
import QtQuick.Templates as T
import Lirafon

// A text button, as dialogs and snacks use them.
T.AbstractButton {
    id: root

    property color color: Theme.palette.brand

    hoverEnabled: true
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16

    background: PressOverlay {
        radius: 12
        control: root
        color: root.color
    }

    contentItem: ButtonContent {
        text: root.text
        color: root.enabled ? root.color : Theme.palette.textMuted
    }
}
