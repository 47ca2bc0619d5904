import QtQuick
import QtQuick.Templates as T
import Lirafon

// The text of the loaded document, one paragraph per row of a lazily built list. The active
// paragraph is marked and, while the user has not scrolled away, kept in view: a reveal puts it
// at 32 % of the height. Any scroll by the user (drag, wheel, keys, scroll bar) stops the
// following and shows the chip that brings it back.
Item {
    id: surface

    readonly property alias list: list
    readonly property bool playing: Player.status === "playing"

    // A long press or a right-click on a paragraph: { offset, text }.
    signal paragraphActionsRequested(var paragraph)

    // One line (or one page) up or down, as the user's own scroll.
    function scrollText(direction, page) {
        paragraphs.stopFollowing()
        scroller.stop()
        const step = page ? list.height * 0.9 : 48
        list.contentY = clampedContentY(list.contentY + direction * step)
        list.returnToBounds()
    }

    function clampedContentY(y) {
        const top = list.originY - list.topMargin
        const bottom = Math.max(top, list.originY + list.contentHeight + list.bottomMargin - list.height)
        return Math.min(Math.max(y, top), bottom)
    }

    function revealActive() {
        const index = paragraphs.activeIndex
        if (index < 0)
            return
        const item = list.itemAtIndex(index)
        if (item) {
            scrollTo(item, 260)
            return
        }
        // Far off screen: jump near it first, then settle on it once it is built.
        scroller.stop()
        list.positionViewAtIndex(index, ListView.Center)
        Qt.callLater(() => {
            const built = list.itemAtIndex(index)
            if (built && paragraphs.activeIndex === index)
                scrollTo(built, 180)
        })
    }

    function scrollTo(item, duration) {
        scroller.stop()
        scroller.to = clampedContentY(item.y - (list.height - item.height) * 0.32)
        scroller.duration = duration
        scroller.start()
    }

    readonly property ReadingSurfaceModel paragraphs: ReadingSurfaceModel {
        reader: Reader
        player: Player
        onRevealRequested: Qt.callLater(surface.revealActive)
    }

    ListView {
        id: list
        objectName: "readingList"
        anchors.fill: parent
        model: paragraphs
        clip: true
        topMargin: 12
        bottomMargin: 96
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        onMovementStarted: paragraphs.stopFollowing()

        delegate: ParagraphView {
            width: Math.min(list.width - 2 * Theme.pageHorizontal(list.width), Reader.settings.maxWidth)
            x: (list.width - width) / 2
            playing: surface.playing
            onTapped: Player.requestSeek(offset)
            onActionsRequested: surface.paragraphActionsRequested(paragraphs.paragraphAt(index))
        }

        T.ScrollBar.vertical: AppScrollBar {
            objectName: "readingScrollBar"
            onPressedChanged: if (pressed) paragraphs.stopFollowing()
        }
    }

    NumberAnimation {
        id: scroller
        target: list
        property: "contentY"
        easing.type: Easing.OutCubic
    }

    FollowChip {
        objectName: "followChip"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        visible: !paragraphs.following
        onClicked: paragraphs.resumeFollowing()
    }
}
