import QtQuick
import QtQuick.Templates as T

// An entrance: the child fades in while it rises 16 px into its place, over 420 ms, after an
// optional delay. Nothing runs once the control is gone.
T.Control {
    id: root

    default property alias child: root.contentItem
    property int delay: 0
    property real progress: 0

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: progress
    // The child rises by the paddings, which add up to nothing: the entrance keeps its height and
    // needs no transform of its own.
    topPadding: (1 - progress) * 16
    bottomPadding: -topPadding

    NumberAnimation {
        id: entrance
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 420
        easing.type: Easing.OutQuint
    }

    // Started with the control; without a delay it fires on the next turn of the event loop.
    Timer {
        interval: root.delay
        running: true
        onTriggered: entrance.start()
    }
}
