import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lirafon

// The bottom navigation bar of narrow windows, with a 1-px top border.
Rectangle {
    id: bar
    objectName: "navigationBar"

    property var destinations: []
    property bool showLabels: true

    implicitHeight: 72
    color: Theme.palette.surface

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.palette.divider
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0

        Repeater {
            model: bar.destinations
            NavigationDestination {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.fillHeight: true
                label: Strings.tr(modelData.label)
                iconName: modelData.icon
                selected: Router.currentBranch === index
                showLabel: bar.showLabels
                ToolTip.visible: hovered && !bar.showLabels
                ToolTip.text: label
                onClicked: Router.selectTab(index)
            }
        }
    }
}
