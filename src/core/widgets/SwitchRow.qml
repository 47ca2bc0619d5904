import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A setting that is on or off: its title and an optional hint, with the switch at the end. The
// whole row is the control: a tap, Space or Enter toggles it. The owner keeps `checked` from its
// state and acts in `onToggled`.
T.Switch {
    id: root

    property string hint

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    topPadding: 8
    bottomPadding: 8
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.description: hint

    background: Rectangle {
        radius: 12
        color: "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Theme.palette.brand

        PressOverlay {
            showsFocus: false
            anchors.fill: parent
            radius: parent.radius
            control: root
        }
    }

    indicator: Rectangle {
        x: root.mirrored ? root.leftPadding : root.width - width - root.rightPadding
        y: (root.height - height) / 2
        implicitWidth: 46
        implicitHeight: 26
        radius: 13
        color: root.checked ? Theme.palette.brand : Theme.palette.sunken
        border.width: root.checked ? 0 : 1
        border.color: Theme.palette.border

        Behavior on color {
            ColorAnimation { duration: 180 }
        }

        Rectangle {
            x: root.checked ? parent.width - width - 3 : 3
            y: 3
            width: 20
            height: 20
            radius: 10
            color: root.checked ? Theme.palette.onBrand : Theme.palette.textMuted

            Behavior on x {
                NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 2

        AppText {
            Layout.fillWidth: true
            Layout.rightMargin: root.indicator.width + 12
            text: root.text
            textStyle: Theme.typography.bodyLarge
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            Layout.rightMargin: root.indicator.width + 12
            visible: root.hint !== ""
            text: root.hint
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }
    }
}
