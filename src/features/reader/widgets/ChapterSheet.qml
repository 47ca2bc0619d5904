import QtQuick
import Lirafon

// The loaded document's chapters; the current one shows how much of it has been read. A tap
// closes the sheet and moves the reading to the chapter's start, speaking on if it was.
AppSheet {
    id: sheet

    function choose(position) {
        closeWith(undefined)
        Player.requestChapter(position)
    }

    objectName: "chapterSheet"
    title: "Chapitres"
    subtitle: ReaderViews.chapterSubtitle(chapterList.count)
    padded: false
    scrollable: false

    ListView {
        id: chapterList
        objectName: "chapterList"
        implicitHeight: contentHeight + topMargin + bottomMargin
        topMargin: 4
        bottomMargin: 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: Player.hasDocument ? Player.chapters : null

        delegate: ChapterTile {
            width: chapterList.width
            current: position === Player.currentChapterIndex
            onClicked: sheet.choose(position)
        }
    }
}
