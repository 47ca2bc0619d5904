import QtQuick
import Lirafon

// The four appearances as cards: four a row from 520 pixels of width, two a row below. A card
// applies its appearance at once.
Item {
    id: root

    readonly property int perRow: width >= 520 ? 4 : 2
    readonly property real cardWidth: (width - (perRow - 1) * 8) / perRow

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: root.width
        columns: root.perRow
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: ["system", "light", "dark", "sepia"]

            AppearanceCard {
                required property string modelData
                objectName: "appearanceCard"
                width: root.cardWidth
                mode: modelData
                selected: Appearance.mode === modelData
                onClicked: Appearance.setModeByName(modelData)
            }
        }
    }
}
