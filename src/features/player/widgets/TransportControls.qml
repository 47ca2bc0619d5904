import QtQuick
import QtQuick.Layouts
import Lirafon

// The transport row: restart or previous chapter, previous sentence, play, next sentence, next
// chapter or stop.
RowLayout {
    id: controls

    readonly property bool loaded: Player.hasDocument
    // Something was read: not at the very start of the first chunk.
    readonly property bool moved: loaded && Player.position > 0

    spacing: 14

    CircleIconButton {
        objectName: "restartButton"
        visible: !Player.hasChapters
        iconName: "replay"
        iconSize: 22
        tooltip: Strings.tr("player.restart")
        enabled: controls.moved
        onClicked: Player.requestRestart()
    }

    CircleIconButton {
        objectName: "previousChapterButton"
        visible: Player.hasChapters
        iconName: "fast_rewind"
        iconSize: 22
        tooltip: Strings.tr("player.previousChapter")
        enabled: controls.loaded
        onClicked: Player.requestPreviousChapter()
    }

    CircleIconButton {
        objectName: "previousSentenceButton"
        iconName: "skip_previous"
        iconSize: 26
        tooltip: Strings.tr("player.previousSentence")
        enabled: controls.loaded
        onClicked: Player.requestPreviousSentence()
    }

    PlayButton {
        Layout.leftMargin: 6
        Layout.rightMargin: 6
    }

    CircleIconButton {
        objectName: "nextSentenceButton"
        iconName: "skip_next"
        iconSize: 26
        tooltip: Strings.tr("player.nextSentence")
        enabled: controls.loaded
        onClicked: Player.requestNextSentence()
    }

    CircleIconButton {
        objectName: "nextChapterButton"
        visible: Player.hasChapters
        iconName: "fast_forward"
        iconSize: 22
        tooltip: Strings.tr("player.nextChapter")
        enabled: controls.loaded
        onClicked: Player.requestNextChapter()
    }

    CircleIconButton {
        objectName: "stopButton"
        visible: !Player.hasChapters
        iconName: "stop"
        iconSize: 22
        tooltip: Strings.tr("player.stop")
        enabled: controls.moved
        onClicked: Player.requestStop()
    }
}
