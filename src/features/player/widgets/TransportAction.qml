import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// One part of the transport's second row: an icon and a one-line label. Like the transport
// buttons it takes the focus from Tab only, so Space goes on playing or pausing after a click.
T.AbstractButton {
    id: root

    property string iconName
    property bool iconFilled: false
    property color color: Theme.palette.text

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    implicitHeight: 44
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 8
    rightPadding: 8

    background: Rectangle {
        radius: 12
        color: "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.palette.brand

        PressOverlay {
            showsFocus: false
            anchors.fill: parent
            radius: parent.radius
            control: root
        }
    }

    contentItem: RowLayout {
        spacing: 6

        Item {
            Layout.fillWidth: true
        }

        AppIcon {
            name: root.iconName
            filled: root.iconFilled
            size: 20
            color: root.color
        }

        AppText {
            objectName: "actionLabel"
            Layout.maximumWidth: root.availableWidth - 26
            text: root.text
            textStyle: Theme.typography.labelLarge
            color: root.color
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Item {
            Layout.fillWidth: true
        }
    }
}
