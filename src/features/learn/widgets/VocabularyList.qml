import QtQuick
import QtQuick.Layouts
import Lirafon

// The saved words, newest first, or a short line while there is none.
ColumnLayout {
    id: root

    objectName: "vocabularyList"
    spacing: 8

    Rectangle {
        objectName: "vocabularyEmpty"
        Layout.fillWidth: true
        visible: !Learn.hasWords
        implicitHeight: emptyText.implicitHeight + 32
        radius: 16
        color: Theme.palette.sunken

        AppText {
            id: emptyText
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 16
            text: Strings.tr("learn.vocabEmptyShort")
            textStyle: Theme.typography.bodySmall
            wrapMode: Text.Wrap
        }
    }

    Repeater {
        model: Learn.words

        WordTile {
            Layout.fillWidth: true
        }
    }
}
