import QtQuick
import QtQuick.Layouts
import Lirafon

// The stored takes, newest first, each removable by a swipe; a note when there is none.
ColumnLayout {
    id: list

    property SpeakController speak

    spacing: 8

    Rectangle {
        objectName: "noRecordings"
        visible: list.speak.listedCount === 0
        Layout.fillWidth: true
        implicitHeight: emptyText.implicitHeight + 32
        radius: 16
        color: Theme.palette.sunken

        AppText {
            id: emptyText
            anchors.fill: parent
            anchors.margins: 16
            text: Strings.tr("speak.noRecordings")
            textStyle: Theme.typography.bodySmall
            wrapMode: Text.Wrap
        }
    }

    Repeater {
        model: list.speak.recordings

        RecordingTile {
            Layout.fillWidth: true
            objectName: "tile_" + take.id
            speak: list.speak
            swipeable: true
        }
    }
}
