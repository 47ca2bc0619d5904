import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A row of an action sheet: icon, label and optional description.
T.AbstractButton {
    id: root

    // A SheetAction, or an object with the same fields.
    required property var entry
    // The entry can go before the row when the screen that gave it closes.
    readonly property bool destructive: !!entry && entry.destructive === true
    readonly property string label: entry ? entry.label : ""
    readonly property string description: entry && entry.description ? entry.description : ""
    readonly property color labelColor: !enabled ? Theme.palette.textMuted : destructive ? Theme.palette.danger : Theme.palette.text
    readonly property color iconColor: !enabled ? Theme.palette.textMuted : destructive ? Theme.palette.danger : Theme.palette.brand

    enabled: !!entry && entry.enabled !== false
    hoverEnabled: true
    text: label
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 20
    rightPadding: 20
    topPadding: 12
    bottomPadding: 12

    background: PressOverlay {
        control: root
    }

    contentItem: RowLayout {
        spacing: 16

        AppIcon {
            name: root.entry ? root.entry.icon : ""
            size: 22
            color: root.iconColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            // Both lines keep to the start edge whatever their script: "العربية" in a list of
            // left-to-right names starts where the others do.
            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.label
                textStyle: Theme.typography.bodyLarge
                color: root.labelColor
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                visible: root.description !== ""
                horizontalAlignment: Text.AlignLeft
                text: root.description
                textStyle: Theme.typography.bodySmall
                color: root.enabled ? Theme.palette.textSecondary : Theme.palette.textMuted
                wrapMode: Text.Wrap
            }
        }
    }
}
