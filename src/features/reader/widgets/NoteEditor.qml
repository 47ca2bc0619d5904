import QtQuick
import QtQuick.Layouts
import Lirafon

// The note dialog. "Enregistrer" gives the text exactly as typed, a blank one included: the
// callers decide what to store. "Annuler", the barrier and Escape give none.
AppDialog {
    id: root

    // Undefined for a new note, and without a quote.
    property var initialText
    property var quote

    objectName: "noteEditor"
    title: initialText === undefined ? "Nouvelle note" : "Modifier la note"

    content: ColumnLayout {
        spacing: 12

        AppText {
            objectName: "noteQuote"
            Layout.fillWidth: true
            visible: root.quote !== undefined
            text: root.quote !== undefined ? root.quote : ""
            textStyle: Theme.typography.bodySmall
            font.italic: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        AppTextArea {
            id: noteField
            objectName: "noteField"
            Layout.fillWidth: true
            lines: Math.max(3, Math.min(5, area.lineCount))
            text: root.initialText !== undefined ? root.initialText : ""
            placeholderText: "Ce que vous voulez retenir de ce passage…"
        }
    }

    actions: [cancelButton, saveButton]

    property Item cancelButton: AppTextButton {
        objectName: "cancelButton"
        text: "Annuler"
        onClicked: root.closeWith(undefined)
    }

    property Item saveButton: AppTextButton {
        objectName: "saveButton"
        text: "Enregistrer"
        onClicked: root.closeWith(noteField.text)
    }

    onOpened: noteField.forceActiveFocus()
}
