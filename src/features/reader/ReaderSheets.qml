import QtQuick
import Lirafon

// Opens the reader's sheets over the window of a context item; a view that opens them holds one
// (`ReaderSheets { id: readerSheets }`). Each returns a promise, settled once
// when its overlay closes.
QtObject {
    readonly property Component paragraphActionsComponent: Component {
        ParagraphActionsSheet {}
    }
    readonly property Component annotationsComponent: Component {
        AnnotationsSheet {}
    }
    readonly property Component searchComponent: Component {
        SearchSheet {}
    }
    readonly property Component comfortComponent: Component {
        ReadingSettingsSheet {}
    }
    readonly property Component chaptersComponent: Component {
        ChapterSheet {}
    }

    // `paragraph` is { offset, text }; `listen` moves the reading to it.
    function showParagraphActions(context, chapterPosition, listen, paragraph) {
        return Overlays.showSheet(context, paragraphActionsComponent, true,
                                  { chapterPosition: chapterPosition, listen: listen, paragraph: paragraph })
    }

    // `openAction` receives the chosen annotation ({ annotationId, kind, startOffset, … }).
    function showAnnotations(context, openAction) {
        return Overlays.showSheet(context, annotationsComponent, true, { openAction: openAction })
    }

    // `hitAction` receives the chosen hit ({ start, end, … }); `documentText` is the text the
    // player holds.
    function showSearch(context, documentId, hitAction, documentText) {
        return Overlays.showSheet(context, searchComponent, true,
                                  { documentId: documentId, hitAction: hitAction, documentText: documentText })
    }

    function showComfort(context) {
        return Overlays.showSheet(context, comfortComponent, true)
    }

    function showChapters(context) {
        return Overlays.showSheet(context, chaptersComponent, true)
    }
}
