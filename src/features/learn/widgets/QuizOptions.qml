import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// One full-width outlined button per option. Once answered they are all disabled and the right
// one shows the success colours.
ColumnLayout {
    id: root

    property var quiz

    function focusFirst() {
        const first = repeater.itemAt(0)
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
    }

    spacing: 8

    Repeater {
        id: repeater
        model: root.quiz.options

        T.AbstractButton {
            id: option

            required property string modelData
            required property int index
            readonly property bool isRight: Learn.answered && index === root.quiz.answerIndex

            objectName: "quizOption" + index
            Layout.fillWidth: true
            implicitHeight: Math.max(54, label.implicitHeight + 28)
            hoverEnabled: true
            enabled: !Learn.answered
            text: modelData
            onClicked: Learn.answerChoice(index)

            background: Rectangle {
                radius: 16
                color: option.isRight ? Theme.palette.successSoft : "transparent"
                border.width: option.visualFocus ? 2 : 1
                border.color: option.isRight ? Theme.palette.success : option.visualFocus ? Theme.palette.brand : Theme.palette.border

                PressOverlay {
                    showsFocus: false
                    anchors.fill: parent
                    radius: parent.radius
                    control: option
                }
            }

            contentItem: AppText {
                id: label
                leftPadding: 20
                rightPadding: 20
                text: option.modelData
                textStyle: Theme.typography.labelLarge
                color: option.isRight || option.enabled ? Theme.palette.text : Theme.palette.textMuted
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
