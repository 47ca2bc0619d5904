import QtQuick
import QtQuick.Layouts
import Lirafon

// One remark of a take review: its tone's icon, the title in that colour and the detail.
RowLayout {
    id: row

    // {tone: "good", "watch" or "info", title, detail}.
    required property var point
    readonly property color toneColor: point.tone === "good" ? Theme.palette.success
                                     : point.tone === "watch" ? Theme.palette.warning : Theme.palette.textMuted

    spacing: 10

    AppIcon {
        objectName: "pointIcon"
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 1
        name: row.point.tone === "good" ? "check_circle" : row.point.tone === "watch" ? "target" : "info"
        size: 16
        color: row.toneColor
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        AppText {
            objectName: "pointTitle"
            Layout.fillWidth: true
            text: row.point.title
            textStyle: Theme.typography.labelLarge
            color: row.toneColor
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            text: row.point.detail
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textSecondary
            lineHeight: textStyle.size * 1.4
            wrapMode: Text.Wrap
        }
    }
}
