import QtQuick
import QtQuick.Layouts
import QtTest
import Lirafon

Item {
    id: root
    width: 480
    height: 400

    Component {
        id: chipRow
        Row {
            property alias first: first
            property alias second: second
            property int chosen: -1
            KeyboardActivation {}
            ChoiceChip { id: first; text: "5 min"; selected: parent.chosen === 0; onClicked: parent.chosen = 0 }
            ChoiceChip { id: second; text: "10 min"; selected: parent.chosen === 1; onClicked: parent.chosen = 1 }
        }
    }

    Component {
        id: swipeRow
        SwipeToDelete {
            width: 400
            property int deletions: 0
            onDeleted: deletions += 1
            Rectangle { implicitHeight: 80; radius: 20; color: "white" }
        }
    }

    Component {
        id: bar
        AppBar {
            width: 400
            title: "Apprendre"
            actions: [AppIconButton { objectName: "action"; iconName: "flag"; tooltip: "Objectif" }]
        }
    }

    TestCase {
        name: "RowsAndChips"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function test_a_chip_is_reached_by_tab_and_chosen_by_space_or_enter_data() {
            return [{ tag: "space", key: Qt.Key_Space }, { tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }]
        }

        function test_a_chip_is_reached_by_tab_and_chosen_by_space_or_enter(data) {
            const row = createTemporaryObject(chipRow, root)
            row.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(row.second.activeFocus)
            keyClick(data.key)
            compare(row.chosen, 1)
            verify(row.second.selected)
            verify(!row.first.selected)
        }

        function test_a_row_goes_only_when_swiped_far_enough_towards_the_start_data() {
            return [
                { tag: "towards the start", mirrored: false, dx: -250, deleted: 1 },
                { tag: "towards the end", mirrored: false, dx: 250, deleted: 0 },
                { tag: "a short swipe", mirrored: false, dx: -60, deleted: 0 },
                { tag: "right to left: towards the start", mirrored: true, dx: 250, deleted: 1 },
                { tag: "right to left: towards the end", mirrored: true, dx: -250, deleted: 0 },
            ]
        }

        function test_a_row_goes_only_when_swiped_far_enough_towards_the_start(data) {
            const row = createTemporaryObject(swipeRow, root, { "LayoutMirroring.enabled": data.mirrored })
            const y = row.height / 2
            const x = row.width / 2
            mousePress(row, x, y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(row, x + data.dx * i / 10, y, 16)
            mouseRelease(row, x + data.dx, y, Qt.LeftButton, Qt.NoModifier, 16)
            tryCompare(row, "deletions", data.deleted, 1000)
            wait(350)
            compare(row.deletions, data.deleted)
            // A row that was kept, or that its owner did not remove, is back in place.
            tryCompare(row, "offset", 0, 1000)
        }

        function test_delete_removes_the_focused_row() {
            const row = createTemporaryObject(swipeRow, root)
            row.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Delete)
            tryCompare(row, "deletions", 1, 1000)
        }

        function test_the_app_bar_shows_its_title_and_actions() {
            const appBar = createTemporaryObject(bar, root)
            compare(findChild(appBar, "appBarTitle").text, "Apprendre")
            const action = findChild(appBar, "action")
            verify(action.visible)
            verify(action.mapToItem(appBar, 0, 0).x > appBar.width / 2)
        }
    }
}
