import QtQuick
import QtQuick.Layouts
import Lirafon

// A caption with the value's label at the end of its line, over the kit's slider moving in steps
// of 0.1; each step crossed is sent.
ColumnLayout {
    id: root

    property string caption
    property real from: 0
    property real to: 1
    property real value: 0
    property string valueLabel

    signal moved(real value)

    spacing: 4

    RowLayout {
        Layout.fillWidth: true

        AppText {
            Layout.fillWidth: true
            text: root.caption
            textStyle: Theme.typography.labelLarge
            color: Theme.palette.text
        }

        AppText {
            objectName: "sliderValue"
            text: root.valueLabel
            textStyle: Theme.typography.labelLarge
            color: Theme.palette.brand
        }
    }

    AppSlider {
        id: slider
        objectName: "comfortSlider"
        Layout.fillWidth: true
        from: root.from
        to: root.to
        value: Math.max(root.from, Math.min(root.to, root.value))
        // Divisions of 0.1: 12 for 0.8 to 2.0, 10 for 1.2 to 2.2.
        stepSize: (to - from) / Math.round((to - from) * 10)
        valueLabel: root.valueLabel
        accessibleName: root.caption
        onUserMoved: value => root.moved(Math.round(value * 10) / 10)
    }
}
