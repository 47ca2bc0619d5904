import QtQuick
import QtQuick.Layouts
import Lirafon

// What can be done with one paragraph of the text: highlight it in one of four colours, listen
// from it, bookmark it, attach a note, add one of its words to the vocabulary, copy it. Every
// action closes the sheet, except a note or a word that was not given.
AppSheet {
    id: sheet

    // { offset, text }: where the paragraph starts in the stored text, and its trimmed text.
    property var paragraph: ({ offset: 0, text: "" })
    property int chapterPosition: 0
    // Moves the reading to the paragraph.
    property var listen: null

    readonly property int start: paragraph.offset
    readonly property int end: paragraph.offset + paragraph.text.length
    // What covers the paragraph's first character, looked up again at every change of the marks.
    property string highlightColor: ""
    property bool bookmarked: false

    function lookUp() {
        highlightColor = Reader.highlightColorAt(start)
        bookmarked = Reader.hasBookmarkAt(start)
    }

    function highlightWith(color) {
        Reader.highlightRange(chapterPosition, color, start, end, paragraph.text)
        closeWith(undefined)
    }

    function removeHighlight() {
        Reader.removeHighlightAt(start)
        closeWith(undefined)
    }

    function listenHere() {
        closeWith(undefined)
        if (typeof listen === "function")
            listen()
    }

    function toggleBookmark() {
        Reader.toggleBookmarkAt(chapterPosition, start, paragraph.text)
        closeWith(undefined)
    }

    // A blank note stores nothing and the sheet stays.
    function addNote() {
        noteEditing.edit(content, undefined, paragraph.text).then(text => {
            if (text === undefined || WhiteSpace.isBlank(text))
                return
            Reader.addNoteOn(text, chapterPosition, start, end, paragraph.text)
            sheet.closeWith(undefined)
        })
    }

    function addWord() {
        learnSheets.addToVocabulary(content, paragraph.text).then(added => {
            if (added)
                sheet.closeWith(undefined)
        })
    }

    function copy() {
        const host = AppSnack.hostOf(content)
        ReaderViews.copyPlainText(paragraph.text)
        closeWith(undefined)
        AppSnack.showWith(host, "Paragraphe copié.")
    }

    readonly property NoteEditing noteEditing: NoteEditing {}
    readonly property LearnSheets learnSheets: LearnSheets {}

    objectName: "paragraphActionsSheet"
    title: "Ce paragraphe"
    subtitle: ReaderViews.paragraphSubtitle(paragraph.text)
    padded: false
    scrollable: true

    Component.onCompleted: lookUp()

    property Connections marks: Connections {
        target: Reader
        function onAnnotationsChanged() {
            sheet.lookUp()
        }
    }

    property FocusInView focusInView: FocusInView {
        flickable: sheet.bodyFlickable
        content: content
    }

    ColumnLayout {
        id: content
        spacing: 0

        SectionLabel {
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 4
            caption: "Surligner"
        }

        // A positioner rather than a layout: the removal button comes and goes with the marks.
        Row {
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 12
            spacing: 8

            Repeater {
                model: ["yellow", "green", "blue", "pink"]

                HighlightSwatch {
                    required property string modelData
                    objectName: "swatch_" + modelData
                    color: modelData
                    selected: sheet.highlightColor === modelData
                    onClicked: sheet.highlightWith(modelData)
                }
            }

            AppIconButton {
                objectName: "removeHighlight"
                anchors.verticalCenter: parent.verticalCenter
                visible: sheet.highlightColor !== ""
                iconName: "format_color_reset"
                tooltip: "Retirer le surlignage"
                onClicked: sheet.removeHighlight()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.palette.divider
        }

        SheetActionTile {
            objectName: "listenHere"
            Layout.fillWidth: true
            entry: ({ icon: "play_arrow", label: "Écouter à partir d’ici" })
            onClicked: sheet.listenHere()
        }

        SheetActionTile {
            objectName: "bookmarkAction"
            Layout.fillWidth: true
            entry: sheet.bookmarked ? { icon: "bookmark-fill", label: "Retirer le marque-page" }
                                    : { icon: "bookmark", label: "Poser un marque-page" }
            onClicked: sheet.toggleBookmark()
        }

        SheetActionTile {
            objectName: "addNote"
            Layout.fillWidth: true
            entry: ({ icon: "note_add", label: "Ajouter une note" })
            onClicked: sheet.addNote()
        }

        SheetActionTile {
            objectName: "addWord"
            Layout.fillWidth: true
            entry: ({ icon: "school", label: "Ajouter un mot au vocabulaire" })
            onClicked: sheet.addWord()
        }

        SheetActionTile {
            objectName: "copyParagraph"
            Layout.fillWidth: true
            entry: ({ icon: "content_copy", label: "Copier le paragraphe" })
            onClicked: sheet.copy()
        }

        Item {
            implicitHeight: 8
        }
    }
}
