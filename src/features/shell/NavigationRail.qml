import QtQuick
import QtQuick.Templates as T
import Lirafon

// The navigation rail of wide windows: the logo, then the four destinations with their labels,
// near the top. The rail is as wide as its widest destination needs, so no label is ever cut.
Rectangle {
    id: rail
    objectName: "navigationRail"

    property var destinations: []
    property int currentIndex: 0
    // The text scale its labels are drawn at.
    property real labelScale: 1
    readonly property textStyle labelStyle: Theme.typographyAt(labelScale).labelSmall

    signal selected(int index)

    implicitWidth: Math.max(80, widestDestination())
    color: Theme.palette.surface

    function widestDestination() {
        let widest = 0;
        for (let i = 0; i < items.count; ++i) {
            const item = items.itemAt(i);
            if (item)
                widest = Math.max(widest, item.implicitWidth);
        }
        return widest;
    }

    Column {
        id: leading
        width: parent.width
        topPadding: 8
        bottomPadding: 16

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            source: "image://packaged/lirafon_logo.png"
            sourceSize.width: 80
            sourceSize.height: 80
            // The logo's own corners are rounded.
            Accessible.role: Accessible.Graphic
            Accessible.name: "Lirafon"
        }
    }

    Column {
        id: destinationColumn
        width: parent.width
        // Near the top: −0.85 on a −1 (top) to 1 (bottom) scale of the room below the logo.
        y: leading.height + Math.max(0, rail.height - leading.height - height) * (1 - 0.85) / 2
        spacing: 12

        Repeater {
            id: items
            model: rail.destinations

            NavigationDestination {
                required property var modelData
                required property int index
                width: destinationColumn.width
                label: Strings.tr(modelData.label)
                iconName: modelData.icon
                labelStyle: rail.labelStyle
                selected: rail.currentIndex === index
                onClicked: rail.selected(index)
            }
        }
    }
}
