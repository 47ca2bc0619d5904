import QtQuick
import QtQuick.Controls
import Lirafon

// One destination of the rail or the bar: an icon in a pill, filled when selected, and its label.
AbstractButton {
    id: destination

    property string label
    property string iconName
    property bool selected: false
    property bool showLabel: true

    implicitHeight: column.implicitHeight + 12
    leftPadding: 8
    rightPadding: 8
    hoverEnabled: true
    Accessible.name: label
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    contentItem: Item {
        implicitWidth: column.implicitWidth
        Column {
            id: column
            anchors.centerIn: parent
            spacing: 4

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 32
                radius: 16
                color: destination.selected ? Theme.palette.brandSoft : "transparent"
                Behavior on color { ColorAnimation { duration: 180 } }

                AppIcon {
                    anchors.centerIn: parent
                    name: destination.iconName
                    filled: destination.selected
                    size: 24
                    color: destination.selected ? Theme.palette.brand : Theme.palette.textSecondary
                }
            }

            Text {
                visible: destination.showLabel
                anchors.horizontalCenter: parent.horizontalCenter
                text: destination.label
                textFormat: Text.PlainText
                color: destination.selected ? Theme.palette.text : Theme.palette.textSecondary
                font.pixelSize: Theme.typography.labelMedium.size
                font.weight: destination.selected ? Font.DemiBold : Theme.typography.labelMedium.weight
            }
        }
    }
}
