import QtQuick
import QtQuick.Layouts
import Lirafon

// The bound document's bookmarks, highlights and notes in three tabs, each counted. A tap closes
// the sheet and moves the reading to the annotation; a swipe (or Delete) removes it; a long press,
// a right-click or the Menu key edits a note.
AppSheet {
    id: sheet

    // Receives the chosen annotation ({ annotationId, kind, startOffset, … }).
    property var open: null

    function choose(annotation) {
        closeWith(undefined)
        if (typeof open === "function")
            open(annotation)
    }

    objectName: "annotationsSheet"
    title: "Mes repères"
    subtitle: "Marque-pages, surlignages et notes de ce document"
    padded: false
    scrollable: false

    ColumnLayout {
        implicitHeight: sheet.parent ? sheet.parent.height * 0.58 : 400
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

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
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
