import QtQuick
import QtQuick.Templates as T
import Lirafon

// One tab of an `AppTabBar`: its label in the brand colour and underlined while it is the current
// one. Tab reaches each tab; Space chooses it.
T.TabButton {
    id: tab

    hoverEnabled: true
    implicitWidth: implicitContentWidth + 32
    implicitHeight: 48

    contentItem: AppText {
        text: tab.text
        textStyle: Theme.typography.labelLarge
        color: tab.checked ? Theme.palette.brand : Theme.palette.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        PressOverlay {
            // The underline marks the keyboard focus.
            showsFocus: false
            anchors.fill: parent
            radius: 12
            control: tab
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: tab.checked || tab.visualFocus ? 3 : 0
            radius: 1.5
            color: tab.visualFocus && !tab.checked ? Theme.palette.textMuted : Theme.palette.brand
        }
    }
}
