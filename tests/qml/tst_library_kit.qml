import QtQuick
import QtTest
import Lirafon

Item {
    id: root
    width: 480
    height: 400

    Component {
        id: shelfSwitch
        SegmentedSwitch {
            width: 400
            property int chosen: -1
            segments: [{ icon: "menu_book", label: "Importés", objectName: "first" },
                       { icon: "mobile", label: "Appareil · 3", objectName: "second" }]
            onActivated: index => { chosen = index; currentIndex = index }
        }
    }

    Component {
        id: menuButton
        ChoiceMenuButton {
            x: 400
            property var picked: null
            iconName: "sort"
            tooltip: "Trier"
            choices: [{ value: "recent", label: "Récemment ouverts" }, { value: "title", label: "Titre" },
                      { value: "length", label: "Longueur" }]
            current: "title"
            onChosen: value => picked = value
        }
    }

    Component {
        id: buttons
        Row {
            property alias first: first
            property alias second: second
            property int clicks: 0
            KeyboardActivation {}
            AppIconButton { id: first; iconName: "add"; tooltip: "Un"; focusPolicy: Qt.StrongFocus; onClicked: parent.clicks += 1 }
            ExtendedFloatingButton { id: second; text: "Ajouter"; onClicked: parent.clicks += 10 }
        }
    }

    TestCase {
        name: "LibraryKit"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function segment(control, name) {
            for (let i = 0; i < control.children[0].children.length; ++i) {
                const item = control.children[0].children[i]
                if (item.objectName === name)
                    return item
            }
            return null
        }

        function test_segments_share_the_width_and_tab_then_space_or_enter_chooses() {
            const control = createTemporaryObject(shelfSwitch, root)
            verify(control.height >= 48)
            const first = segment(control, "first")
            const second = segment(control, "second")
            compare(first.width, second.width)
            first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(second.activeFocus)
            keyClick(Qt.Key_Space)
            compare(control.chosen, 1)
            verify(second.selected)
            mouseClick(first)
            compare(control.chosen, 0)
        }

        function test_the_menu_opens_on_the_current_choice_and_reports_the_chosen_one() {
            const button = createTemporaryObject(menuButton, root)
            mouseClick(button)
            tryVerify(() => button.menu.opened)
            compare(button.menu.count, 3)
            compare(button.menu.currentIndex, 1)
            compare(button.menu.itemAt(1).implicitHeight, 48)
            verify(button.menu.itemAt(1).isCurrent)
            mouseClick(button.menu.itemAt(2))
            compare(button.picked, "length")
            tryVerify(() => !button.menu.visible)
        }

        function test_enter_and_return_press_the_focused_button_as_space_does() {
            const row = createTemporaryObject(buttons, root)
            row.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            compare(row.clicks, 1)
            keyClick(Qt.Key_Tab)
            verify(row.second.activeFocus)
            keyClick(Qt.Key_Enter)
            compare(row.clicks, 11)
            row.second.enabled = false
            verify(!row.second.activeFocus)
        }
    }
}
