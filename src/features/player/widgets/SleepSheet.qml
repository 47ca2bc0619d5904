import QtQuick
import QtQuick.Layouts
import Lirafon

// Chooses, extends or cancels the sleep timer; its status counts down every second. It stays
// open after a choice.
AppSheet {
    id: sheet

    readonly property var timer: Player.sleepTimer
    readonly property bool counting: timer.mode === "after" && timer.remainingMs > 0

    objectName: "sleepSheet"
    title: Strings.tr("player.sleep.title")
    subtitle: PlayerLabels.current.sleepStatus(timer.mode, timer.remainingMs)

    ColumnLayout {
        spacing: 12

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: [5, 15, 30, 45, 60]

                ChoiceChip {
                    required property int modelData
                    objectName: "sleepChip" + modelData
                    text: Strings.tr("player.sleep.minutes", { count: modelData })
                    selected: sheet.timer.mode === "after" && sheet.timer.durationMs === modelData * 60000
                    onClicked: sheet.timer.startAfterMinutes(modelData)
                }
            }

            ChoiceChip {
                objectName: "sleepChapterEnd"
                text: Strings.tr("player.sleep.chapterEnd")
                enabled: Player.hasChapters
                selected: sheet.timer.mode === "chapterEnd"
                onClicked: sheet.timer.startAtChapterEnd()
            }
        }

        AppText {
            objectName: "sleepNoChapters"
            Layout.fillWidth: true
            visible: !Player.hasChapters
            text: Strings.tr("player.sleep.noChapters")
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }

        Flow {
            Layout.fillWidth: true
            visible: sheet.timer.mode !== "none"
            spacing: 8

            SecondaryButton {
                objectName: "sleepExtend"
                visible: sheet.counting
                iconName: "add"
                text: Strings.tr("player.sleep.minutes", { count: 5 })
                onClicked: sheet.timer.extend()
            }

            SecondaryButton {
                objectName: "sleepCancel"
                iconName: "timer_off"
                text: Strings.tr("action.cancel")
                onClicked: sheet.timer.cancel()
            }
        }

        AppText {
            Layout.fillWidth: true
            text: Strings.tr("player.sleep.hint")
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }
    }
}
