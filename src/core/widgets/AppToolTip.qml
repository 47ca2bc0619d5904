import QtQuick
import QtQuick.Templates as T
import Lirafon

// The theme's tooltip, above its parent control.
T.ToolTip {
    id: root

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 4
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    delay: 500
    margins: 8

    background: Rectangle {
        radius: 12
        color: Theme.palette.text
    }

    contentItem: AppText {
        text: root.text
        textStyle: Theme.typography.bodySmall
        color: Theme.palette.background
    }
}
