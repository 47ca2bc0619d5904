import QtQuick
import QtQuick.Layouts
import Lirafon

// One piece of advice: a small icon and its text.
RowLayout {
    id: root

    property string iconName
    property string text

    spacing: 12

    AppIcon {
        Layout.alignment: Qt.AlignTop
        name: root.iconName
        size: 20
        color: Theme.palette.brand
    }

    AppText {
        Layout.fillWidth: true
        text: root.text
        textStyle: Theme.typography.bodyMedium
        color: Theme.palette.textSecondary
        wrapMode: Text.Wrap
    }
}
