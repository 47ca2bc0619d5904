import QtQuick
import QtTest
import Lirafon

// The slider with divisions and the switch row, as the keyboard and the mouse use them.
Item {
    id: root
    width: 400
    height: 300

    property real bound: 1.0
    property bool on: false

    // Enter on buttons, as the application window has it.
    KeyboardActivation {}

    AppSlider {
        id: slider
        y: 60
        width: 300
        from: 0.5
        to: 2.0
        stepSize: 0.125
        value: root.bound
        valueLabel: value.toFixed(3)
    }

    SwitchRow {
        id: row
        y: 160
        width: 300
        text: "Phrase par phrase"
        hint: "Une phrase à la fois"
        checked: root.on
        onToggled: root.on = checked
    }

    SignalSpy {
        id: moves
        target: slider
        signalName: "userMoved"
    }

    TestCase {
        name: "SliderAndSwitch"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            // The binding puts the slider back at 1.0 (a user move does not remove it).
            root.bound = 0.5
            root.bound = 1.0
            moves.clear()
        }

        function test_arrows_move_one_division_each() {
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(moves.count, 2)
            compare(moves.signalArguments[1][0], 1.25)
            keyClick(Qt.Key_Left)
            compare(moves.signalArguments[2][0], 1.125)
        }

        function test_a_bound_value_is_not_a_user_move() {
            root.bound = 1.5
            compare(slider.value, 1.5)
            compare(moves.count, 0)
        }

        function test_a_drag_reports_each_division_once_and_shows_the_value() {
            const label = findChild(slider, "sliderValueLabel")
            verify(!label.visible)
            const y = slider.height / 2
            mousePress(slider, slider.leftPadding + 10, y)
            verify(label.visible)
            for (let x = slider.leftPadding + 10; x < slider.width / 2; x += 3)
                mouseMove(slider, x, y)
            mouseRelease(slider, slider.width / 2, y)
            const values = []
            for (let i = 0; i < moves.count; ++i)
                values.push(moves.signalArguments[i][0])
            for (let i = 1; i < values.length; ++i)
                verify(values[i] !== values[i - 1], "each division once: " + values)
            for (const value of values)
                compare((value - 0.5) / 0.125 % 1, 0)
        }

        function test_space_and_enter_toggle_the_row() {
            row.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(root.on)
            keyClick(Qt.Key_Return)
            verify(!root.on)
            mouseClick(row, 20, row.height / 2)
            verify(root.on)
        }
    }
}
