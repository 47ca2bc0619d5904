import QtQuick
import QtQuick.Layouts
import Lirafon

// After an answer: right, with when the word comes back, or wrong; then the step onwards.
ColumnLayout {
    id: root

    property var quiz
    readonly property bool last: quiz.count === quiz.index + 1
    readonly property string nextKey: last ? "learn.seeResult" : "learn.nextWord"

    spacing: 16

    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: Learn.lastAnswerCorrect ? "check_circle" : "replay"
            size: 22
            color: Learn.lastAnswerCorrect ? Theme.palette.success : Theme.palette.warning
        }

        AppText {
            objectName: "feedbackLine"
            Layout.fillWidth: true
            text: Learn.lastAnswerCorrect ? "Juste. " + LearnViews.reviewLabel(Math.min(root.quiz.box + 1, 5)) + "." : Strings.tr("learn.comingBack")
            textStyle: Theme.typography.bodyLarge
            wrapMode: Text.Wrap
        }
    }

    PrimaryButton {
        id: next
        objectName: "nextButton"
        expanded: true
        text: Strings.tr(root.nextKey)
        onClicked: Learn.nextQuestion()
    }

    // The keyboard goes on from here once an answer is given.
    onVisibleChanged: {
        if (visible)
            Qt.callLater(() => next.forceActiveFocus(Qt.TabFocusReason))
    }
}
