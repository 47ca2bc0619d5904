import QtQuick
import QtQuick.Layouts
import Lirafon

// The typed answer: Enter answers, even with nothing typed (a wrong answer); "Valider" only once
// something other than white space is typed; "Je ne sais pas" answers wrong. Afterwards the
// word is given.
ColumnLayout {
    id: root

    property var quiz

    spacing: 8

    AppTextField {
        id: field
        objectName: "answerField"
        Layout.fillWidth: true
        placeholderText: root.quiz.hint
        enabled: !Learn.answered
        leftPadding: LayoutMirroring.enabled ? 16 : 48
        rightPadding: LayoutMirroring.enabled ? 48 : 16
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onAccepted: {
            if (!Learn.answered)
                Learn.answerTyped(text)
        }

        AppIcon {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "edit"
            size: 20
            color: Theme.palette.textMuted
        }
    }

    PrimaryButton {
        objectName: "validateButton"
        Layout.topMargin: 4
        visible: !Learn.answered
        expanded: true
        text: Strings.tr("action.validate")
        enabled: !WhiteSpace.isBlank(field.text)
        onClicked: Learn.answerTyped(field.text)
    }

    AppTextButton {
        objectName: "dontKnowButton"
        Layout.alignment: Qt.AlignHCenter
        visible: !Learn.answered
        text: Strings.tr("learn.dontKnow")
        onClicked: Learn.answer(false)
    }

    AppText {
        objectName: "wordWas"
        Layout.fillWidth: true
        visible: Learn.answered
        text: Strings.tr("learn.wordWas", { word: root.quiz.word })
        textStyle: Theme.typography.bodyMedium
        color: Theme.palette.textSecondary
        wrapMode: Text.Wrap
    }

    Component.onCompleted: Qt.callLater(() => field.forceActiveFocus())
}
