import QtQuick
import QtQuick.Layouts
import Lirafon

// A card of settings tiles, one under the other, with a divider between two shown tiles.
AppCard {
    id: root

    // The SettingsTile items, in order.
    default property alias tiles: column.data

    Layout.fillWidth: true
    cardPadding: 0

    // Dividers go between the tiles shown, and the first and the last take the card's corners; a
    // hidden tile is passed over.
    function divide() {
        const shown = []
        for (let i = 0; i < column.children.length; ++i) {
            const tile = column.children[i]
            if (tile.visible && tile.dividerAbove !== undefined)
                shown.push(tile)
        }
        for (let i = 0; i < shown.length; ++i) {
            shown[i].dividerAbove = i > 0
            shown[i].roundTop = i === 0
            shown[i].roundBottom = i === shown.length - 1
        }
    }

    ColumnLayout {
        id: column
        spacing: 0
        onChildrenChanged: root.divide()
    }

    Component.onCompleted: divide()
}
