import QtQuick
import QtQuick.Layouts
import Lirafon

// Asks for a word of a paragraph and, if the user wants, its meaning. "Ajouter" gives a newWord
// value (the word and the meaning trimmed); "Annuler", the barrier and Escape give none.
AppDialog {
    id: root

    property string paragraph
    readonly property bool canAdd: !WhiteSpace.isBlank(wordField.text)

    // Closes with the word typed; nothing happens while the word is blank.
    function add() {
        const made = LearnViews.newWord(wordField.text, meaningField.text)
        if (made)
            closeWith(made)
    }

    objectName: "addWordDialog"
    title: Strings.tr("learn.addWord")

    content: ColumnLayout {
        spacing: 8

        AppText {
            objectName: "addWordParagraph"
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            text: root.paragraph
            textStyle: Theme.typography.bodySmall
            font.italic: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        AppText {
            Layout.fillWidth: true
            text: Strings.tr("learn.word")
            textStyle: Theme.typography.bodyMedium
        }

        AppTextField {
            id: wordField
            objectName: "wordField"
            Layout.fillWidth: true
            placeholderText: Strings.tr("learn.wordHint")
            onAccepted: meaningField.forceActiveFocus()
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: Strings.tr("learn.meaning")
            textStyle: Theme.typography.bodyMedium
        }

        // A short text on one line, so that Enter submits it as the add button does.
        AppTextField {
            id: meaningField
            objectName: "meaningField"
            Layout.fillWidth: true
            onAccepted: root.add()
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: Strings.tr("learn.contextNote")
            textStyle: Theme.typography.labelSmall
            wrapMode: Text.Wrap
        }
    }

    actions: [cancelButton, addButton]

    property Item cancelButton: AppTextButton {
        objectName: "cancelButton"
        text: "Annuler"
        onClicked: root.closeWith(undefined)
    }

    property Item addButton: AppTextButton {
        objectName: "addButton"
        text: "Ajouter"
        enabled: root.canAdd
        onClicked: root.add()
    }

    onOpened: wordField.forceActiveFocus()
}
