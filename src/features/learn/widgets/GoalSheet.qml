import QtQuick
import Lirafon

// The daily listening goal: six choices; the one equal to the goal is selected. Choosing one
// changes the goal and the sheet stays open.
AppSheet {
    id: root

    readonly property var minutes: [5, 10, 15, 30, 45, 60]

    objectName: "goalSheet"
    title: Strings.tr("learn.goal")
    subtitle: Strings.tr("learn.goalHint")

    Flow {
        spacing: 8

        Repeater {
            model: root.minutes

            ChoiceChip {
                required property int modelData
                readonly property real goalMs: modelData * 60000

                objectName: "goalChip" + modelData
                text: Format.readingTime(goalMs)
                selected: Learn.dailyGoalMs === goalMs
                onClicked: Learn.setDailyGoalMs(goalMs)
            }
        }
    }
}
