import QtQuick
import QtQuick.Layouts
import Lirafon

// The remarks on a take, or a note that it was too short to judge.
Item {
    id: review

    property take take
    // {tone, title, detail}, in the review's order.
    property var points: []
    readonly property bool empty: points.length === 0

    implicitHeight: empty ? tooShort.implicitHeight : box.implicitHeight

    Rectangle {
        id: tooShort
        objectName: "tooShort"
        visible: review.empty
        width: parent.width
        implicitHeight: tooShortText.implicitHeight + 32
        radius: 16
        color: Theme.palette.sunken

        AppText {
            id: tooShortText
            anchors.fill: parent
            anchors.margins: 16
            text: Strings.tr("speak.tooShort")
            textStyle: Theme.typography.bodySmall
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        id: box
        objectName: "reviewBox"
        visible: !review.empty
        width: parent.width
        implicitHeight: column.implicitHeight + 32
        radius: 16
        color: Theme.palette.card
        border.width: 1
        border.color: Theme.palette.border

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                AppIcon {
                    name: "analytics"
                    size: 20
                    color: Theme.palette.brand
                }

                AppText {
                    objectName: "reviewFocus"
                    Layout.fillWidth: true
                    text: review.take.focusTitle
                    textStyle: Theme.typography.titleMedium
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                AppText {
                    objectName: "reviewDuration"
                    text: review.take.durationLabel
                    textStyle: Theme.typography.labelMedium
                    color: Theme.palette.textMuted
                }
            }

            Repeater {
                model: review.points

                FeedbackPointRow {
                    required property var modelData
                    Layout.fillWidth: true
                    point: modelData
                }
            }
        }
    }
}
