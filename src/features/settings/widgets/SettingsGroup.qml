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

    // The first tile shown has no divider above it; a hidden one is passed over.
    function divide() {
        let first = true
        for (let i = 0; i < column.children.length; ++i) {
            const tile = column.children[i]
            if (!tile.visible)
                continue
            if (tile.dividerAbove !== undefined)
                tile.dividerAbove = !first
            first = false
        }
    }

    ColumnLayout {
        id: column
        spacing: 0
        onChildrenChanged: root.divide()
    }

    Component.onCompleted: divide()
}
