import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A row of the document sheet's content section: a brand icon, a title with its second line, and
// a chevron towards where it leads.
T.AbstractButton {
    id: row

    property string iconName
    property string description

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    topPadding: 8
    bottomPadding: 8

    background: Item {
        PressOverlay {
            showsFocus: false
            anchors.fill: parent
            control: row
            radius: 12
        }

        Rectangle {
            anchors.fill: parent
            visible: row.visualFocus
            radius: 12
            color: "transparent"
            border.width: 2
            border.color: Theme.palette.brand
        }
    }

    contentItem: RowLayout {
        spacing: 16

        AppIcon {
            name: row.iconName
            color: Theme.palette.brand
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                Layout.fillWidth: true
                text: row.text
                textStyle: Theme.typography.bodyLarge
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                text: row.description
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textSecondary
                wrapMode: Text.Wrap
            }
        }

        AppIcon {
            name: "chevron_right"
            color: Theme.palette.textMuted
        }
    }
}
