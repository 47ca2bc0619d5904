import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A selectable pill. Unselected: the sunken fill, the plain border and a secondary label;
// selected: the brand colour for label and border on the soft brand fill, with a check mark
// before the label when `showCheckmark` is set. Its look follows over 180 ms. Tab reaches it;
// Space or Enter chooses it like a click. The owner sets `selected` from its state in `onClicked`.
T.AbstractButton {
    id: root

    property bool selected: false
    property bool showCheckmark: false
    property string tooltip: ""
    readonly property color labelColor: !enabled ? Theme.palette.textMuted : selected ? Theme.palette.brand : Theme.palette.textSecondary

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    opacity: enabled ? 1 : 0.6
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: height / 2
        color: root.selected ? Theme.palette.brandSoft : Theme.palette.sunken
        // The keyboard focus shows as the state layer's ring.
        border.width: 1
        border.color: root.selected ? Theme.palette.brand : Theme.palette.border

        Behavior on color {
            ColorAnimation { duration: 180 }
        }
        Behavior on border.color {
            ColorAnimation { duration: 180 }
        }

        PressOverlay {
            anchors.fill: parent
            radius: parent.radius
            control: root
        }
    }

    contentItem: RowLayout {
        spacing: 6

        AppIcon {
            visible: root.showCheckmark && root.selected
            name: "check"
            size: 18
            color: root.labelColor
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            textStyle: Theme.typography.labelMedium
            color: root.labelColor
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter

            Behavior on color {
                ColorAnimation { duration: 180 }
            }
        }
    }

    LazyToolTip {
        control: root
        text: root.tooltip
        shown: root.hovered && text !== ""
    }
}
