import QtQuick
import QtQuick.Templates as T
import Lirafon

// A slider in the theme's colours. With a step size it moves by divisions; while it is dragged
// its value label stands above the thumb. Tab reaches it and the arrow keys move it a step.
// `userMoved` reports each new value the user gives it (one per division crossed), never a
// value set by a binding.
T.Slider {
    id: root

    // Shown above the thumb while it is held, and read out as the slider's value.
    property string valueLabel
    property string accessibleName
    property real lastMoved: NaN

    signal userMoved(real value)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitHandleHeight + topPadding + bottomPadding)
    padding: 10
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    snapMode: stepSize > 0 ? T.Slider.SnapAlways : T.Slider.NoSnap

    Accessible.name: accessibleName
    Accessible.description: valueLabel

    onMoved: {
        if (value === lastMoved)
            return
        lastMoved = value
        userMoved(value)
    }
    onPressedChanged: if (!pressed) lastMoved = NaN
    onActiveFocusChanged: if (!activeFocus) lastMoved = NaN

    background: Item {
        implicitWidth: 200
        implicitHeight: 20
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        width: root.availableWidth
        height: 4

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Theme.palette.sunken
        }

        // From the start, which is the right end when mirrored.
        Rectangle {
            x: root.mirrored ? parent.width - width : 0
            width: root.position * parent.width
            height: parent.height
            radius: 2
            color: root.enabled ? Theme.palette.brand : Theme.palette.textMuted
        }
    }

    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + (root.availableHeight - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: root.enabled ? Theme.palette.brand : Theme.palette.textMuted
        border.width: root.visualFocus ? 3 : 0
        border.color: Theme.palette.brandSoft
        scale: root.pressed ? 1.15 : root.hovered ? 1.05 : 1

        Behavior on scale {
            NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
        }

        Rectangle {
            objectName: "sliderValueLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 10
            visible: (root.pressed || root.visualFocus) && root.valueLabel !== ""
            implicitWidth: bubbleText.implicitWidth + 16
            implicitHeight: bubbleText.implicitHeight + 8
            radius: 8
            color: Theme.palette.text
            scale: 1 / parent.scale

            AppText {
                id: bubbleText
                anchors.centerIn: parent
                text: root.valueLabel
                textStyle: Theme.typography.labelMedium
                color: Theme.palette.background
            }
        }
    }
}
