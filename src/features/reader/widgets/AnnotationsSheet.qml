import QtQuick
import QtQuick.Layouts
import Lirafon

// The bound document's bookmarks, highlights and notes in three tabs, each counted. A tap closes
// the sheet and moves the reading to the annotation; a swipe (or Delete) removes it; a long press,
// a right-click or the Menu key edits a note.
AppSheet {
    id: sheet

    // Receives the chosen annotation ({ annotationId, kind, startOffset, … }). Not `open`: that
    // would hide the popup's own function.
    property var openAction: null

    function choose(annotation) {
        closeWith(undefined)
        if (typeof openAction === "function")
            openAction(annotation)
    }

    objectName: "annotationsSheet"
    title: "Mes repères"
    subtitle: "Marque-pages, surlignages et notes de ce document"
    padded: false
    scrollable: false

    ColumnLayout {
        spacing: 0

        AppTabBar {
            id: tabs
            objectName: "annotationTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20

            AppTabButton {
                objectName: "bookmarksTab"
                text: ReaderViews.tabLabel("bookmark", Reader.bookmarks.count)
            }
            AppTabButton {
                objectName: "highlightsTab"
                text: ReaderViews.tabLabel("highlight", Reader.highlights.count)
            }
            AppTabButton {
                objectName: "notesTab"
                text: ReaderViews.tabLabel("note", Reader.notes.count)
            }
        }

        // The body takes 58 % of the screen's height; a layout makes its own implicit height, so the
        // room is given to the lists.
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.max(160, (sheet.parent ? sheet.parent.height * 0.58 : 400) - tabs.implicitHeight)
            currentIndex: tabs.currentIndex

            MarkList {
                objectName: "bookmarkList"
                kind: "bookmark"
                emptyIcon: "bookmark"
                model: Reader.bookmarks
                onChosen: annotation => sheet.choose(annotation)
            }
            MarkList {
                objectName: "highlightList"
                kind: "highlight"
                emptyIcon: "brush"
                model: Reader.highlights
                onChosen: annotation => sheet.choose(annotation)
            }
            MarkList {
                objectName: "noteList"
                kind: "note"
                emptyIcon: "sticky_note_2"
                model: Reader.notes
                onChosen: annotation => sheet.choose(annotation)
            }
        }
    }
}
