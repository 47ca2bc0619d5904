import QtQuick
import QtQuick.Layouts
import Lirafon

// Edits a word's note. "Enregistrer" gives the note trimmed, an empty one included; "Annuler",
// the barrier and Escape give none.
AppDialog {
    id: root

    property string word
    // Undefined without a note or a paragraph.
    property var note
    property var paragraph

    objectName: "wordEditor"
    title: word

    content: ColumnLayout {
        spacing: 8

        AppText {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            visible: root.paragraph !== undefined
            text: root.paragraph !== undefined ? root.paragraph : ""
            textStyle: Theme.typography.bodySmall
            font.italic: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        AppText {
            Layout.fillWidth: true
            text: Strings.tr("learn.whatItMeans")
            textStyle: Theme.typography.bodyMedium
        }

        AppTextArea {
            id: noteField
            objectName: "noteField"
            Layout.fillWidth: true
            lines: Math.max(2, Math.min(3, area.lineCount))
            text: root.note !== undefined ? root.note : ""
            placeholderText: Strings.tr("learn.definitionHint")
        }

        AppText {
            Layout.fillWidth: true
            text: Strings.tr("learn.noDictionary")
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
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
        onClicked: root.closeWith(WhiteSpace.trimmed(noteField.text))
    }

    onOpened: noteField.forceActiveFocus()
}
