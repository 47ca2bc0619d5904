import QtQuick
import QtQuick.Templates as T
import Lirafon

// One key sentence, as a tappable box.
T.AbstractButton {
    id: root

    property string sentence
    property int offset

    objectName: "keySentence"
    hoverEnabled: true
    text: sentence
    implicitHeight: label.implicitHeight + 28

    background: Rectangle {
        radius: 16
        color: Theme.palette.sunken
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.palette.brand

        PressOverlay {
            showsFocus: false
            anchors.fill: parent
            radius: parent.radius
            control: root
        }
    }

    contentItem: AppText {
        id: label
        leftPadding: 16
        rightPadding: 16
        text: root.sentence
        textStyle: Theme.typography.bodyMedium
        color: Theme.palette.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
}
