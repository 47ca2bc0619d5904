import QtQuick
import QtQuick.Layouts
import Lirafon

// A caption over one choice chip per option, wrapped over as many lines as needed; the chips
// show their selected state without a check mark.
ColumnLayout {
    id: root

    property string caption
    // [{ value, label }], in order.
    property var options: []
    property string current

    signal chosen(string value)

    spacing: 0

    SectionLabel {
        caption: root.caption
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: root.options

            ChoiceChip {
                required property var modelData
                objectName: "chip_" + modelData.value
                text: modelData.label
                selected: modelData.value === root.current
                onClicked: root.chosen(modelData.value)
            }
        }
    }
}
