import QtQuick
import QtQuick.Layouts
import Lirafon

// The end of a quiz: the score and a word on it; "Terminer" closes the sheet.
ColumnLayout {
    id: root

    property var quiz
    readonly property int percent: LearnViews.percent(quiz.score)
    readonly property string messageKey: percent >= 80 ? "learn.wellKept" : "learn.missedSoon"

    signal finished()

    spacing: 12

    AppIcon {
        objectName: root.percent >= 80 ? "trophyIcon" : "risingIcon"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        name: root.percent >= 80 ? "trophy" : "trending_up"
        size: 40
        color: Theme.palette.brand
    }

    AppText {
        objectName: "scoreLine"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.tr("learn.score", { correct: root.quiz.correct, total: root.quiz.count })
        textStyle: Theme.typography.headlineMedium
        wrapMode: Text.Wrap
    }

    AppText {
        objectName: "resultMessage"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.tr(root.messageKey)
        textStyle: Theme.typography.bodyMedium
        wrapMode: Text.Wrap
    }

    PrimaryButton {
        id: finish
        objectName: "finishButton"
        Layout.topMargin: 12
        expanded: true
        text: "Terminer"
        onClicked: root.finished()
    }

    onVisibleChanged: {
        if (visible)
            Qt.callLater(() => finish.forceActiveFocus(Qt.TabFocusReason))
    }
}
