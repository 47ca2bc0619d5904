import QtQuick
import QtQuick.Templates as T
import Lirafon

// An icon button that opens a menu of choices, each a 48-high entry, with the current one marked
// (the brand colour on the soft brand fill) and focused when the menu opens. `choices` lists
// { value, label } entries in order; choosing one emits `chosen` with its value, and the owner
// sets `current` from its state. The arrow keys move in the menu; Space or Enter chooses.
AppIconButton {
    id: root

    property var choices: []
    property var current
    readonly property alias menu: menu

    signal chosen(var value)

    iconColor: Theme.palette.text
    onClicked: menu.open()

    T.Menu {
        id: menu

        objectName: "choiceMenu"
        // Under the button, its end edge on the button's.
        x: root.mirrored ? 0 : root.width - width
        y: root.height + 4
        // Kept inside the window.
        margins: 8
        topPadding: 8
        bottomPadding: 8
        implicitWidth: Math.max(200, contentItem.implicitWidth + leftPadding + rightPadding)
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        onAboutToShow: {
            for (let i = 0; i < root.choices.length; ++i) {
                if (root.choices[i].value === root.current)
                    currentIndex = i
            }
        }

        background: Item {
            AppShadow {
                anchors.fill: parent
                shadows: Theme.cardShadow(Theme.palette.shadow, Theme.dark)
                radius: 12
            }

            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Theme.palette.surface
                border.width: 1
                border.color: Theme.palette.border
            }
        }

        contentItem: ListView {
            implicitWidth: {
                let widest = 0
                for (let i = 0; i < count; ++i)
                    widest = Math.max(widest, menu.itemAt(i) ? menu.itemAt(i).implicitWidth : 0)
                return widest
            }
            implicitHeight: contentHeight
            model: menu.contentModel
            interactive: false
            currentIndex: menu.currentIndex
        }

        Instantiator {
            model: root.choices

            T.MenuItem {
                id: entry

                required property var modelData
                readonly property bool isCurrent: modelData.value === root.current

                objectName: "choice_" + modelData.value
                width: ListView.view ? ListView.view.width : implicitWidth
                implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
                implicitHeight: 48
                leftPadding: 16
                rightPadding: 24
                hoverEnabled: true
                text: modelData.label
                Accessible.checkable: true
                Accessible.checked: isCurrent
                onTriggered: root.chosen(modelData.value)

                background: Rectangle {
                    color: entry.isCurrent ? Theme.palette.brandSoft : "transparent"
                    border.width: entry.visualFocus ? 2 : 0
                    border.color: Theme.palette.brand

                    PressOverlay {
                        showsFocus: false
                        anchors.fill: parent
                        control: entry
                    }
                }

                contentItem: AppText {
                    text: entry.text
                    textStyle: Theme.typography.bodyLarge
                    color: entry.isCurrent ? Theme.palette.brand : Theme.palette.text
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }

            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
