import QtQuick
import QtQuick.Layouts
import Lirafon

// One annotation: its note, its quote and when it was made, on the tint of its highlight colour.
// A tap (or Space, Enter) chooses it; a long press, a right-click or the Menu key edits a note;
// a swipe towards the start (or Delete) removes it at once.
SwipeToDelete {
    id: root

    required property string annotationId
    required property string kind
    required property int startOffset
    required property int endOffset
    required property string quote
    required property string body
    required property string color
    required property date createdAt

    readonly property bool isNote: kind === "note"

    signal chosen(var annotation)

    function choose() {
        chosen({ annotationId: annotationId, kind: kind, startOffset: startOffset, endOffset: endOffset,
                 quote: quote, body: body, color: color })
    }

    // An edit to an empty text keeps the note with an empty body.
    function edit() {
        if (!isNote)
            return
        noteEditing.edit(root, body, undefined).then(text => {
            if (text !== undefined)
                Reader.editNoteById(annotationId, text)
        })
    }

    readonly property NoteEditing noteEditing: NoteEditing {}

    objectName: "markTile"
    Accessible.name: body !== "" ? body : quote
    Keys.onReturnPressed: choose()
    Keys.onEnterPressed: choose()
    Keys.onSpacePressed: choose()
    Keys.onMenuPressed: edit()
    // The deletion comes last: it takes this row away.
    onDeleted: Reader.deleteAnnotationById(annotationId)

    Rectangle {
        implicitHeight: column.implicitHeight + 24
        radius: 20
        color: root.color !== "" ? Theme.highlightBackground(root.color) : Theme.palette.sunken

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 4

            AppText {
                objectName: "markBody"
                Layout.fillWidth: true
                visible: root.body !== ""
                text: root.body
                textStyle: Theme.typography.bodyMedium
                color: Theme.palette.text
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "markQuote"
                Layout.fillWidth: true
                visible: root.quote !== ""
                text: root.quote
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textSecondary
                font.italic: root.body !== ""
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }

            AppText {
                objectName: "markDate"
                Layout.fillWidth: true
                text: Format.relativeDate(root.createdAt)
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
            }
        }

        TapHandler {
            onTapped: root.choose()
            onLongPressed: root.edit()
        }

        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: root.edit()
        }
    }
}
