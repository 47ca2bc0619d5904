import QtQuick
import Lirafon

// The microphone level while a take is recorded: twelve bars, the first 12 × level of them lit
// and grown with the level.
Row {
    id: meter

    // 0 to 1.
    property real level: 0
    readonly property int percent: Math.round(level * 100)

    spacing: 4
    leftPadding: 2
    rightPadding: 2
    height: (1 + 0.4) * 26 + 10

    Accessible.role: Accessible.Indicator
    Accessible.name: Strings.tr("speak.micLevel")
    Accessible.description: percent + " %"

    Repeater {
        model: 12

        Rectangle {
            required property int index
            readonly property bool lit: 12 * meter.level > index

            objectName: "levelBar" + index
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: lit ? (meter.level + 0.4) * 26 + 10 : 10
            radius: width / 2
            color: lit ? Theme.palette.brand : Theme.palette.sunken

            Behavior on height { NumberAnimation { duration: 180 } }
            Behavior on color { ColorAnimation { duration: 180 } }
        }
    }
}
