import QtQuick
import QtQuick.Layouts
import Lirafon

// A recall question: the user says whether the word is known; afterwards its note, else its
// context, else that it has no definition.
ColumnLayout {
    id: root

    property var quiz

    function focusFirst() {
        knownButton.forceActiveFocus(Qt.TabFocusReason)
    }

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        visible: !Learn.answered
        spacing: 12

        SecondaryButton {
            objectName: "notYetButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Strings.tr("learn.notYet")
            onClicked: Learn.answer(false)
        }

        PrimaryButton {
            id: knownButton
            objectName: "knownButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Strings.tr("learn.known")
            onClicked: Learn.answer(true)
        }
    }

    AppText {
        objectName: "recallAnswer"
        Layout.fillWidth: true
        visible: Learn.answered
        text: root.quiz.hasNote ? root.quiz.note : root.quiz.hasContext ? root.quiz.context : Strings.tr("learn.noDefinition")
        textStyle: Theme.typography.bodyLarge
        wrapMode: Text.Wrap
    }
}
