import QtQuick
import QtQuick.Templates as T
import Lirafon

// The keyboard-focus outline of the speak screen's own controls, drawn around their background.
Rectangle {
    // The control whose focus it shows.
    required property T.Control control

    anchors.fill: parent
    anchors.margins: -3
    color: "transparent"
    border.width: 2
    border.color: Theme.palette.brand
    radius: 12
    visible: control.visualFocus
}
