import QtQuick
import QtQuick.Layouts
import Lirafon

// The quiz in progress: one question at a time, then the results. It keeps no quiz state: it
// shows the learning controller and sends every answer and step to it. Its opener turns drag and
// outside-tap dismissal off, so only its close button, Escape and "Terminer" close it.
AppSheet {
    id: root

    readonly property var quiz: Learn.quiz

    objectName: "quizSheet"
    title: Strings.tr("learn.session")
    subtitle: !quiz.active ? "" : quiz.hasQuestion ? "Question " + (quiz.index + 1) + " sur " + quiz.count : Strings.tr("learn.sessionDone")

    ColumnLayout {
        spacing: 0

        QuizQuestionView {
            Layout.fillWidth: true
            visible: root.quiz.active && root.quiz.hasQuestion
            quiz: root.quiz
        }

        QuizResults {
            Layout.fillWidth: true
            visible: root.quiz.active && !root.quiz.hasQuestion
            quiz: root.quiz
            onFinished: root.closeWith(undefined)
        }
    }
}
