import QtQuick
import QtQuick.Templates as T
import Lirafon

// One highlight colour of the paragraph sheet: a 40 px disc in the colour's swatch, announced as
// a button with the colour's name. The selected one shows a check mark and a ring in the text
// colour. Tab reaches it; Space or Enter chooses it.
T.AbstractButton {
    id: root

    // "yellow", "green", "blue" or "pink".
    property string color
    property bool selected: false

    implicitWidth: 48
    implicitHeight: 48
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: ReaderViews.colorLabel(color)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Item {
        // The ring: the selection in the text colour, the keyboard focus in the brand colour.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: root.selected || root.visualFocus ? 2 : 0
            border.color: root.visualFocus ? Theme.palette.brand : Theme.palette.text
        }

        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            color: Theme.highlightSwatch(root.color)
            opacity: root.pressed ? 0.8 : root.hovered ? 0.9 : 1
        }
    }

    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            visible: root.selected
            name: "check"
            size: 22
            color: Theme.palette.text
        }
    }
}
