import QtQuick
import QtQuick.Layouts
import Lirafon

// Today's listening against the daily goal, the streak, the week and the totals.
AppCard {
    id: root

    readonly property var stats: Learn.stats

    objectName: "statsCard"
    cardPadding: 20

    ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    objectName: "todayTime"
                    Layout.fillWidth: true
                    text: Format.readingTime(root.stats.todayMs)
                    textStyle: Theme.typography.headlineMedium
                    color: Theme.palette.brand
                }

                AppText {
                    Layout.fillWidth: true
                    text: Strings.tr("learn.stats.todayOf", { goal: Format.readingTime(Learn.dailyGoalMs) })
                    textStyle: Theme.typography.bodySmall
                    wrapMode: Text.Wrap
                }
            }

            // The streak, only while it runs.
            Row {
                objectName: "streak"
                Layout.alignment: Qt.AlignTop
                visible: root.stats.streak > 0
                spacing: 4
                Accessible.role: Accessible.StaticText
                Accessible.name: Strings.tr("learn.stats.streak", { count: root.stats.streak })

                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "local_fire_department"
                    filled: true
                    size: 20
                    color: Theme.palette.warning
                }

                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.stats.streak + " j"
                    textStyle: Theme.typography.titleMedium
                    color: Theme.palette.warning
                    Accessible.ignored: true
                }
            }
        }

        // The goal bar: brand while the goal is ahead, success once it is met.
        Rectangle {
            objectName: "goalBar"
            Layout.fillWidth: true
            Layout.topMargin: 16
            implicitHeight: 8
            radius: 4
            color: Theme.palette.sunken

            Rectangle {
                objectName: "goalFill"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.width * Math.max(0, Math.min(1, Learn.goalProgress))
                radius: 4
                color: Learn.hasMetGoalToday ? Theme.palette.success : Theme.palette.brand
            }
        }

        WeekChart {
            Layout.fillWidth: true
            Layout.topMargin: 20
            week: root.stats.week
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            implicitHeight: 1
            color: Theme.palette.divider
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            StatTotal {
                objectName: "totalTime"
                label: Strings.tr("learn.stats.total")
                value: Format.readingTime(root.stats.totalTimeMs)
            }

            StatTotal {
                objectName: "totalWords"
                label: Strings.tr("learn.stats.words")
                value: Format.count(root.stats.totalWords)
            }

            StatTotal {
                objectName: "documentsFinished"
                label: Strings.tr("learn.stats.finished")
                value: root.stats.documentsFinished + "/" + root.stats.documentsStarted
            }
        }
    }

    component StatTotal: ColumnLayout {
        property string label
        property string value

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        spacing: 2

        AppText {
            Layout.fillWidth: true
            text: parent.value
            textStyle: Theme.typography.titleMedium
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            text: parent.label
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }
    }
}
