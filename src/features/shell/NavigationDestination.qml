import QtQuick
import QtQuick.Templates as T
import Lirafon

// One destination of the rail or the bar: an icon in a pill, filled when selected, and its label,
// both in the brand colour when selected and muted otherwise.
T.AbstractButton {
    id: destination

    property string label
    property string iconName
    property bool selected: false
    property bool showLabel: true
    // The label's style: label small at the navigation's capped text scale.
    property textStyle labelStyle: Theme.typography.labelSmall
    // Shown under the mouse; none when empty.
    property string tooltip
    readonly property color tint: selected ? Theme.palette.brand : Theme.palette.textMuted
    readonly property Item labelItem: labelText

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 8
    rightPadding: 8
    topPadding: 6
    bottomPadding: 6
    // The state layer and the focus ring stay inside the rail or the bar cell.
    leftInset: 4
    rightInset: 4
    text: label
    Accessible.name: label
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    background: PressOverlay {
        control: destination
        radius: 16
    }

    contentItem: Item {
        implicitWidth: Math.max(indicator.width, destination.showLabel ? labelText.implicitWidth : 0)
        implicitHeight: column.implicitHeight

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 4

            Rectangle {
                id: indicator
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
                    size: 23
                    color: destination.tint
                }
            }

            AppText {
                id: labelText
                visible: destination.showLabel
                anchors.horizontalCenter: parent.horizontalCenter
                text: destination.label
                textStyle: destination.labelStyle
                font.letterSpacing: 0.1
                color: destination.tint
            }
        }
    }

    LazyToolTip {
        control: destination
        text: destination.tooltip
        shown: destination.hovered && text !== ""
    }
}
