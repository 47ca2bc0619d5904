import QtQuick

// Cross-fades to a new child whenever `key` changes: the old one fades out and the new one fades
// in while growing from 0.96 to its full size, over 260 ms. An equal key changes nothing.
Item {
    id: root

    property Component sourceComponent
    // What identifies the child; by default the component itself.
    property var key: sourceComponent
    // Qt.AlignTop | Qt.AlignHCenter or Qt.AlignCenter.
    property int alignment: Qt.AlignTop | Qt.AlignHCenter
    readonly property Item currentItem: current ? current.item : null

    property var current: null
    property var shownKey
    property int stackOrder: 0

    implicitWidth: current ? current.implicitWidth : 0
    implicitHeight: current ? current.implicitHeight : 0

    function show(animated) {
        if (current !== null && key === shownKey)
            return
        shownKey = key
        if (current !== null)
            current.leave()
        current = sourceComponent ? slotComponent.createObject(root, { content: sourceComponent, z: ++stackOrder }) : null
        if (current !== null)
            current.enter(animated)
    }

    onKeyChanged: show(true)
    Component.onCompleted: show(false)

    Component {
        id: slotComponent

        Item {
            id: slot

            property Component content
            readonly property var item: loader.item

            width: root.width
            height: loader.implicitHeight
            implicitWidth: loader.implicitWidth
            implicitHeight: loader.implicitHeight
            y: (root.alignment & Qt.AlignVCenter) ? (root.height - height) / 2 : 0

            function enter(animated) {
                if (animated) {
                    opacity = 0
                    scale = 0.96
                    entering.start()
                }
            }

            function leave() {
                entering.stop()
                leaving.start()
            }

            Loader {
                id: loader
                width: parent.width
                sourceComponent: slot.content
            }

            ParallelAnimation {
                id: entering
                NumberAnimation { target: slot; property: "opacity"; to: 1; duration: 260; easing.type: Easing.OutCubic }
                NumberAnimation { target: slot; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutCubic }
            }

            NumberAnimation {
                id: leaving
                target: slot
                property: "opacity"
                to: 0
                duration: 260
                easing.type: Easing.OutCubic
                onFinished: slot.destroy()
            }
        }
    }
}
