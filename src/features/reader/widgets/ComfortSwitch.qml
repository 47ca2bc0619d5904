import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A row with a title, a line that explains it and a switch at the end; a tap anywhere on the row
// (or Space, Enter) flips it.
T.AbstractButton {
    id: root

    property string title
    property string line
    property bool on: false

    signal toggled(bool on)

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    topPadding: 8
    bottomPadding: 8
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.description: line
    Accessible.checkable: true
    Accessible.checked: on
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    onClicked: toggled(!on)

    background: Rectangle {
        radius: 12
        color: "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.palette.brand

        PressOverlay {
            anchors.fill: parent
            radius: 12
            control: root
        }
    }

    contentItem: RowLayout {
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                Layout.fillWidth: true
                text: root.title
                textStyle: Theme.typography.bodyLarge
                color: Theme.palette.text
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                text: root.line
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textSecondary
                wrapMode: Text.Wrap
            }
        }

        Rectangle {
            objectName: "switchTrack"
            implicitWidth: 52
            implicitHeight: 32
            radius: 16
            color: root.on ? Theme.palette.brand : Theme.palette.sunken
            border.width: root.on ? 0 : 2
            border.color: Theme.palette.border

            Rectangle {
                width: root.on ? 24 : 16
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                x: root.on ? parent.width - width - 4 : 8
                color: root.on ? Theme.palette.onBrand : Theme.palette.textMuted

                Behavior on x {
                    NumberAnimation { duration: 120 }
                }
            }
        }
    }
}
