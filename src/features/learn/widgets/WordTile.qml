import QtQuick
import QtQuick.Layouts
import Lirafon

// One saved word: the word, its strength and the edit button; its note, its paragraph and when
// it comes back. Swiped away (or Delete), it is deleted at once, with a snack and no undo.
SwipeToDelete {
    id: root

    required property string entryId
    required property string word
    required property bool hasNote
    required property string note
    required property bool hasContext
    required property string context
    required property int box

    function edit() {
        sheets.editWord(root, word, hasNote ? note : undefined, hasContext ? context : undefined).then(edited => {
            if (edited !== undefined)
                Learn.editNote(entryId, edited)
        })
    }

    readonly property LearnSheets sheets: LearnSheets {}

    objectName: "wordTile"
    Accessible.name: word
    // The deletion comes last: it takes this row away.
    onDeleted: {
        AppSnack.show(root, Strings.tr("learn.wordRemoved", { word: word }))
        Learn.deleteWord(entryId)
    }

    Rectangle {
        implicitHeight: column.implicitHeight + 28
        radius: 20
        color: Theme.palette.surface
        border.width: 1
        border.color: Theme.palette.border

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            anchors.topMargin: 10
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                AppText {
                    objectName: "wordText"
                    Layout.fillWidth: true
                    text: root.word
                    textStyle: Theme.typography.titleSmall
                    color: Theme.palette.text
                    wrapMode: Text.Wrap
                }

                StrengthDots {
                    box: root.box
                }

                AppIconButton {
                    objectName: "editWordButton"
                    implicitWidth: 36
                    implicitHeight: 36
                    iconName: "edit"
                    iconSize: 18
                    tooltip: Strings.tr("learn.editDefinition")
                    onClicked: root.edit()
                }
            }

            AppText {
                objectName: "wordNote"
                Layout.fillWidth: true
                Layout.rightMargin: 8
                visible: root.hasNote
                text: root.note
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.text
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "wordContext"
                Layout.fillWidth: true
                Layout.rightMargin: 8
                visible: root.hasContext
                text: root.context
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
                font.italic: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            AppText {
                objectName: "wordReview"
                Layout.fillWidth: true
                text: LearnViews.reviewLabel(root.box)
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
            }
        }
    }
}
