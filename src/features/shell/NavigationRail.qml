import QtQuick
import QtQuick.Controls
import Lirafon

// The navigation rail of wide windows: the logo, then the four destinations with their labels.
Rectangle {
    id: rail
    objectName: "navigationRail"

    property var destinations: []

    implicitWidth: Math.max(80, destinationColumn.implicitWidth)
    color: Theme.palette.surface

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        topPadding: 8
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            source: "qrc:/assets/images/lirafon_logo.png"
            sourceSize.width: 80
            sourceSize.height: 80
            // The logo's own corners are rounded.
            Accessible.name: "Lirafon"
        }

        Item { width: 1; height: 16 }

        // The destinations sit near the top of the rail.
        Item {
            width: parent.width
            height: Math.max(0, (rail.height - 72 - destinationColumn.height) * 0.075)
        }

        Column {
            id: destinationColumn
            width: parent.width
            spacing: 12

            Repeater {
                model: rail.destinations
                NavigationDestination {
                    required property var modelData
                    required property int index
                    width: destinationColumn.width
                    label: Strings.tr(modelData.label)
                    iconName: modelData.icon
                    selected: Router.currentBranch === index
                    showLabel: true
                    onClicked: Router.selectTab(index)
                }
            }
        }
    }
}
