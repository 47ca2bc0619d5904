import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A small tag for formats and categories.
T.Control {
    id: root

    property string label
    property string iconName: ""

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 8
    rightPadding: 8
    topPadding: 3
    bottomPadding: 3

    background: Rectangle {
        radius: height / 2
        color: Theme.palette.sunken
        border.width: 1
        border.color: Theme.palette.border
    }

    contentItem: RowLayout {
        spacing: 5

        AppIcon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 12
        }

        AppText {
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: root.label
            textStyle: Theme.typography.labelSmall
            color: Theme.palette.textSecondary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
