import QtQuick
import QtQuick.Layouts
import Lirafon

// Speed, speech language and sleep timer, in three equal parts between thin dividers.
RowLayout {
    id: row

    readonly property var timer: Player.sleepTimer
    readonly property bool sleepSet: timer.mode !== "none"

    signal voiceRequested()
    signal sleepRequested()

    spacing: 0

    TransportAction {
        objectName: "speedButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        iconName: "speed"
        text: Player.rateLabel
        onClicked: row.voiceRequested()
    }

    Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 24
        color: Theme.palette.divider
    }

    TransportAction {
        objectName: "languageButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        iconName: "record_voice_over"
        text: PlayerLabels.current.languageButton(Player, Player.languageCode)
        color: Theme.palette.brand
        onClicked: row.voiceRequested()
    }

    Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 24
        color: Theme.palette.divider
    }

    TransportAction {
        objectName: "sleepButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        iconName: "bedtime"
        iconFilled: row.sleepSet
        text: PlayerLabels.current.sleepLabel(row.timer.mode, row.timer.remainingMs)
        color: row.sleepSet ? Theme.palette.brand : Theme.palette.text
        onClicked: row.sleepRequested()
    }
}
