import QtQuick
import QtQuick.Templates as T
import Lirafon

// Where the keyboard focus is: a 2 px outline in the brand colour, 2 px outside the control's
// shape. It shows only for focus that came from the keyboard (Tab, Backtab, a shortcut), not
// after a click. Place it inside the control (in its background); it fills its parent.
Rectangle {
    required property T.Control control
    // The corner radius of the shape it goes round.
    property real controlRadius: 0

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -4
    radius: controlRadius > 0 ? controlRadius + 4 : 0
    color: "transparent"
    border.width: 2
    border.color: Theme.palette.brand
    visible: control.visualFocus
}
