import QtQuick
import QtQuick.Layouts
import Lirafon

// One category of the space used: its colour, icon, title and subtitle, and its size.
RowLayout {
    id: root

    // { name, titleKey, subtitleKey, icon, colorRole, bytes }.
    required property var category

    spacing: 10

    Rectangle {
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: 10
        implicitHeight: 10
        radius: 5
        color: Theme.palette[root.category.colorRole]
    }

    AppIcon {
        Layout.alignment: Qt.AlignVCenter
        name: root.category.icon
        size: 18
        color: Theme.palette.textSecondary
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: Strings.tr(root.category.titleKey)
            textStyle: Theme.typography.titleSmall
            color: Theme.palette.text
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: Strings.tr(root.category.subtitleKey)
            textStyle: Theme.typography.bodySmall
            wrapMode: Text.Wrap
        }
    }

    AppText {
        objectName: "categorySize"
        Layout.alignment: Qt.AlignVCenter
        text: Format.fileSize(root.category.bytes)
        textStyle: Theme.typography.labelLarge
        color: Theme.palette.text
    }
}
