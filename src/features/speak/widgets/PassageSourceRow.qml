import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// One place a passage can come from: an icon, a title and up to two lines of subtitle.
T.AbstractButton {
    id: row

    property string iconName
    property string title
    property string subtitle

    hoverEnabled: true
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    padding: 10
    text: title
    Accessible.description: subtitle

    background: Item {
        PressOverlay {
            anchors.fill: parent
            radius: 12
            control: row
        }
    }

    contentItem: RowLayout {
        id: content
        spacing: 14

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            radius: 12
            color: Theme.palette.brandSoft

            AppIcon {
                anchors.centerIn: parent
                name: row.iconName
                size: 22
                color: Theme.palette.brand
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                Layout.fillWidth: true
                text: row.title
                textStyle: Theme.typography.titleMedium
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            AppText {
                objectName: "sourceSubtitle"
                Layout.fillWidth: true
                text: row.subtitle
                textStyle: Theme.typography.bodySmall
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
