import QtQuick
import Lirafon

// A sentence set as the reading surface will set the text, so every change shows at once.
Rectangle {
    id: root

    readonly property var settings: Reader.settings

    implicitHeight: sample.implicitHeight + 32
    radius: 16
    color: Theme.palette.sunken

    Text {
        id: sample
        objectName: "readingSample"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        textFormat: Text.PlainText
        text: "Le vent se lève, il faut tenter de vivre. L’air immense ouvre et referme mon livre."
        wrapMode: Text.Wrap
        font.pixelSize: Theme.typography.bodyLarge.size * root.settings.textScale
        font.family: root.settings.fontFamily !== "" ? root.settings.fontFamily : Qt.application.font.family
        lineHeightMode: Text.ProportionalHeight
        lineHeight: root.settings.lineHeight
        color: Theme.palette.text
        horizontalAlignment: root.settings.justify ? Text.AlignJustify : Text.AlignLeft
    }
}
