import QtQuick
import Lirafon

// The background of the text fields: a sunken fill with an outline that turns to the brand colour
// when focused and to the danger colour on error, and the hint while the field is empty.
Rectangle {
    id: root

    // A TextField or a TextArea: they share these properties but no type that declares them.
    required property var control
    property bool error: false

    radius: 16
    color: Theme.palette.sunken
    border.width: control.activeFocus ? 1.6 : 1
    border.color: error ? Theme.palette.danger : control.activeFocus ? Theme.palette.brand : Theme.palette.border

    AppText {
        x: root.control.leftPadding
        y: root.control.topPadding
        width: root.control.availableWidth
        visible: root.control.length === 0 && root.control.preeditText === ""
        text: root.control.placeholderText
        textStyle: Theme.typography.bodyMedium
        color: Theme.palette.textMuted
        elide: Text.ElideRight
    }
}
