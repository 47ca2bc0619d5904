import QtQuick
import QtQuick.Layouts
import Lirafon

// The last seven days as bars, oldest first: each bar 3 px plus up to 45 px in proportion to the
// busiest day, with the day's letter under it. An empty week shows nothing.
Item {
    id: root

    // dailyActivity values, oldest first, today last.
    property var week: []
    readonly property int maxSeconds: {
        let max = 0
        for (const day of week)
            max = Math.max(max, Math.floor(day.durationMs / 1000))
        return max
    }

    function barHeight(durationMs) {
        return maxSeconds > 0 ? 3 + 45 * Math.floor(durationMs / 1000) / maxSeconds : 3
    }

    objectName: "weekChart"
    visible: week.length > 0
    implicitHeight: visible ? 72 : 0

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.week

            Item {
                id: column

                required property var modelData
                readonly property string letter: LearnViews.weekdayLetter(modelData.day)

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Accessible.role: Accessible.StaticText
                Accessible.name: letter + " : " + Format.readingTime(modelData.durationMs)

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    spacing: 4

                    Rectangle {
                        objectName: "dayBar"
                        Layout.fillWidth: true
                        Layout.leftMargin: 3
                        Layout.rightMargin: 3
                        Layout.preferredHeight: root.barHeight(column.modelData.durationMs)
                        radius: Math.min(8, width / 2, height / 2)
                        color: column.modelData.durationMs > 0 ? Theme.palette.brand : Theme.palette.sunken
                    }

                    AppText {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: column.letter
                        textStyle: Theme.typography.labelSmall
                        color: Theme.palette.textMuted
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
