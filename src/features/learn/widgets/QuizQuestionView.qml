import QtQuick
import QtQuick.Layouts
import Lirafon

// One question: progress, instruction, prompt, the answer area of its kind and, once answered,
// the feedback.
ColumnLayout {
    id: root

    // The controller's quizState.
    property var quiz
    readonly property bool singleWord: quiz.kind === "recall" || quiz.kind === "reverseNote"
    readonly property bool choice: quiz.kind === "cloze" || quiz.kind === "note" || quiz.kind === "reverseNote"

    // Each question takes the keyboard focus into its answer area.
    readonly property int questionIndex: quiz.index

    function focusAnswer() {
        if (!visible)
            return
        if (choice)
            options.focusFirst()
        else if (quiz.kind === "recall")
            selfAssessment.focusFirst()
    }

    spacing: 16
    onQuestionIndexChanged: Qt.callLater(focusAnswer)
    onVisibleChanged: Qt.callLater(focusAnswer)

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Rectangle {
            objectName: "quizProgressBar"
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            color: Theme.palette.sunken

            Rectangle {
                objectName: "quizProgressFill"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: root.quiz.count > 0 ? parent.width * root.quiz.index / root.quiz.count : 0
                radius: 3
                color: Theme.palette.brand
            }
        }

        AppText {
            objectName: "quizProgressText"
            text: (root.quiz.index + 1) + "/" + root.quiz.count
            textStyle: Theme.typography.labelMedium
        }
    }

    AppText {
        objectName: "quizInstruction"
        Layout.fillWidth: true
        text: root.quiz.promptKey !== "" ? Strings.tr(root.quiz.promptKey) : ""
        textStyle: Theme.typography.titleMedium
        wrapMode: Text.Wrap
    }

    // The prompt: a word large and centred; a sentence or a note as body text.
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: prompt.implicitHeight + 40
        radius: 16
        color: Theme.palette.sunken

        AppText {
            id: prompt
            objectName: "quizPrompt"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 20
            text: root.quiz.prompt
            textStyle: root.singleWord ? Theme.typography.headlineMedium : Theme.typography.bodyLarge
            horizontalAlignment: root.singleWord ? Text.AlignHCenter : Text.AlignLeft
            wrapMode: Text.Wrap
        }
    }

    QuizOptions {
        id: options
        Layout.fillWidth: true
        visible: root.choice
        quiz: root.quiz
    }

    // A new, empty field for each typed question.
    Loader {
        id: writeLoader

        readonly property string key: root.quiz.kind === "write" ? "write-" + root.quiz.entryId + "-" + root.quiz.index : ""
        property string loadedKey: ""

        function reload() {
            if (key === loadedKey)
                return
            loadedKey = key
            sourceComponent = null
            if (key !== "")
                sourceComponent = writeComponent
        }

        Layout.fillWidth: true
        visible: item !== null
        onKeyChanged: reload()
        Component.onCompleted: reload()
    }

    Component {
        id: writeComponent
        WriteAnswer {
            quiz: root.quiz
        }
    }

    SelfAssessment {
        id: selfAssessment
        Layout.fillWidth: true
        visible: root.quiz.kind === "recall"
        quiz: root.quiz
    }

    QuizFeedback {
        Layout.fillWidth: true
        visible: Learn.answered
        quiz: root.quiz
    }
}
