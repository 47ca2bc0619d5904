import QtQuick
import QtQuick.Layouts
import Lirafon

// The transport row: restart or previous chapter, previous sentence, play, next sentence, next
// chapter or stop. A click leaves the focus where it was (Space goes on playing or pausing after
// one); Tab still reaches each button.
RowLayout {
    id: controls

    readonly property bool loaded: Player.hasDocument
    // Something was read: not at the very start of the first chunk.
    readonly property bool moved: loaded && Player.position > 0

    spacing: 14

    CircleIconButton {
        focusPolicy: Qt.TabFocus
        objectName: "restartButton"
        visible: !Player.hasChapters
        iconName: "replay"
        iconSize: 22
        tooltip: Strings.tr("player.restart")
        enabled: controls.moved
        onClicked: Player.requestRestart()
    }

    CircleIconButton {
        focusPolicy: Qt.TabFocus
        objectName: "previousChapterButton"
        visible: Player.hasChapters
        iconName: "fast_rewind"
        iconSize: 22
        tooltip: Strings.tr("player.previousChapter")
        enabled: controls.loaded
        onClicked: Player.requestPreviousChapter()
    }

    CircleIconButton {
        focusPolicy: Qt.TabFocus
        objectName: "previousSentenceButton"
        iconName: "skip_previous"
        iconSize: 26
        tooltip: Strings.tr("player.previousSentence")
        enabled: controls.loaded
        onClicked: Player.requestPreviousSentence()
    }

    PlayButton {
        focusPolicy: Qt.TabFocus
        Layout.leftMargin: 6
        Layout.rightMargin: 6
    }

    CircleIconButton {
        focusPolicy: Qt.TabFocus
        objectName: "nextSentenceButton"
        iconName: "skip_next"
        iconSize: 26
        tooltip: Strings.tr("player.nextSentence")
        enabled: controls.loaded
        onClicked: Player.requestNextSentence()
    }

    CircleIconButton {
        focusPolicy: Qt.TabFocus
        objectName: "nextChapterButton"
        visible: Player.hasChapters
        iconName: "fast_forward"
        iconSize: 22
        tooltip: Strings.tr("player.nextChapter")
        enabled: controls.loaded
        onClicked: Player.requestNextChapter()
    }

    CircleIconButton {
        focusPolicy: Qt.TabFocus
        objectName: "stopButton"
        visible: !Player.hasChapters
        iconName: "stop"
        iconSize: 22
        tooltip: Strings.tr("player.stop")
        enabled: controls.moved
        onClicked: Player.requestStop()
    }
}
