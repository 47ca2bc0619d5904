import QtQuick
import QtQuick.Layouts
import Lirafon

// What a take tile shows: play or stop the take, what it was (exercise, length, pace, when, the
// passage) and its deletion, asked first. The border is the brand colour while it plays.
Rectangle {
    id: tile

    property take take
    property SpeakController speak
    readonly property bool playing: take.id !== "" && speak.playingId === take.id
    // Moves every minute while the tile is shown, so that "il y a 5 min" keeps up.
    property int minuteTick: 0
    readonly property string detailLine: {
        tile.minuteTick
        const parts = [Format.clock(take.seconds * 1000)]
        if (take.hasWordsPerMinute)
            parts.push(Strings.tr("speak.wordsPerMinute", { rate: take.wordsPerMinute }))
        parts.push(Format.relativeDate(take.createdAt))
        return parts.join(" · ")
    }

    function confirmDelete() {
        const speak = tile.speak
        const id = tile.take.id
        Overlays.confirm(tile, Strings.tr("speak.deleteOneTitle"), Strings.tr("speak.deleteOneBody"),
                         Strings.tr("action.delete")).then(confirmed => {
            if (confirmed)
                speak.deleteRecording(id)
        })
    }

    objectName: "takeBox"
    implicitHeight: row.implicitHeight + 24
    radius: 16
    color: Theme.palette.card
    border.width: 1
    border.color: tile.playing ? Theme.palette.brand : Theme.palette.border

    Timer {
        interval: 60000
        repeat: true
        running: tile.visible
        onTriggered: tile.minuteTick++
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        TakePlayButton {
            objectName: "playButton"
            Layout.alignment: Qt.AlignVCenter
            playing: tile.playing
            onClicked: tile.speak.play(tile.take.id)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                Layout.fillWidth: true
                text: tile.take.exerciseTitle
                textStyle: Theme.typography.titleSmall
                color: Theme.palette.text
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            AppText {
                objectName: "takeLine"
                Layout.fillWidth: true
                text: tile.detailLine
                textStyle: Theme.typography.bodySmall
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "takeQuote"
                Layout.fillWidth: true
                visible: tile.take.hasQuote
                text: tile.take.quote
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
                font.italic: true
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        AppIconButton {
            objectName: "deleteButton"
            Layout.alignment: Qt.AlignVCenter
            iconName: "delete"
            iconColor: Theme.palette.textMuted
            tooltip: Strings.tr("speak.deleteOne")
            onClicked: tile.confirmDelete()
        }
    }
}
