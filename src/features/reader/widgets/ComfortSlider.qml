import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A caption with the value's label at the end of its line, over a slider that moves in steps of
// 0.1 and sends each step it crosses. The label also shows above the thumb while it is dragged.
ColumnLayout {
    id: root

    property string caption
    property real from: 0
    property real to: 1
    property real value: 0
    property string valueLabel

    signal moved(real value)

    spacing: 4

    RowLayout {
        Layout.fillWidth: true

        AppText {
            Layout.fillWidth: true
            text: root.caption
            textStyle: Theme.typography.labelLarge
            color: Theme.palette.text
        }

        AppText {
            objectName: "sliderValue"
            text: root.valueLabel
            textStyle: Theme.typography.labelLarge
            color: Theme.palette.brand
        }
    }

    T.Slider {
        id: slider
        objectName: "comfortSlider"
        Layout.fillWidth: true
        implicitHeight: 40
        from: root.from
        to: root.to
        value: Math.max(root.from, Math.min(root.to, root.value))
        // Divisions of 0.1: 12 for 0.8 to 2.0, 10 for 1.2 to 2.2.
        stepSize: (to - from) / Math.round((to - from) * 10)
        snapMode: T.Slider.SnapAlways
        live: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.caption
        onMoved: {
            const stepped = Math.round(value * 10) / 10
            if (stepped !== root.value)
                root.moved(stepped)
        }

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: Theme.palette.sunken

            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: 2
                color: Theme.palette.brand
            }
        }

        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 20
            height: 20
            radius: 10
            color: Theme.palette.brand
            border.width: slider.visualFocus ? 3 : 0
            border.color: Theme.palette.text

            Rectangle {
                anchors.bottom: parent.top
                anchors.bottomMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                visible: slider.pressed
                width: bubble.implicitWidth + 16
                height: bubble.implicitHeight + 8
                radius: 8
                color: Theme.palette.brand

                AppText {
                    id: bubble
                    anchors.centerIn: parent
                    text: root.valueLabel
                    textStyle: Theme.typography.labelMedium
                    color: Theme.palette.onBrand
                }
            }
        }
    }
}
