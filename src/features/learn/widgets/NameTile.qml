import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// One recurring name: its first letter in a badge, the name, the sentence where it first
// appears and how often it does.
T.AbstractButton {
    id: root

    property string name
    property int count
    property int firstOffset
    property string context

    objectName: "nameTile"
    hoverEnabled: true
    text: name
    implicitHeight: row.implicitHeight + 20

    background: Rectangle {
        radius: 16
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
        id: row
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 8
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Theme.palette.brandSoft

            AppText {
                objectName: "nameBadge"
                anchors.centerIn: parent
                text: LearnViews.firstGrapheme(root.name)
                textStyle: Theme.typography.titleMedium
                color: Theme.palette.brand
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                Layout.fillWidth: true
                text: root.name
                textStyle: Theme.typography.titleSmall
                color: Theme.palette.text
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                text: root.context
                textStyle: Theme.typography.bodySmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        AppText {
            Layout.alignment: Qt.AlignTop
            Layout.rightMargin: 8
            text: root.count + "×"
            textStyle: Theme.typography.labelMedium
            color: Theme.palette.textMuted
        }
    }
}
