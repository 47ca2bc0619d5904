import QtQuick
import QtQuick.Templates as T
import Lirafon

// A speed preset of the voice sheet: selected in the brand colours, the change animated.
T.AbstractButton {
    id: root

    property bool selected: false

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 44
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: 12
    rightPadding: 12
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: selected

    background: Rectangle {
        radius: 14
        color: root.selected ? Theme.palette.brandSoft : Theme.palette.sunken
        border.width: root.visualFocus ? 2 : 1
        border.color: root.selected || root.visualFocus ? Theme.palette.brand : Theme.palette.border

        Behavior on color {
            ColorAnimation { duration: 180 }
        }
        Behavior on border.color {
            ColorAnimation { duration: 180 }
        }

        PressOverlay {
            showsFocus: false
            anchors.fill: parent
            radius: parent.radius
            control: root
        }
    }

    contentItem: AppText {
        text: root.text
        textStyle: Theme.typography.labelLarge
        color: root.selected ? Theme.palette.brand : Theme.palette.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        elide: Text.ElideRight

        Behavior on color {
            ColorAnimation { duration: 180 }
        }
    }
}
