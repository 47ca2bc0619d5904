import QtQuick
import Lirafon

// The player under every tab while a document is loaded (its bar, MiniPlayerBar). It folds away
// over 260 ms when the document goes, from the top down.
Item {
    id: mini

    readonly property bool loaded: Player.hasDocument
    readonly property real barHeight: 66

    objectName: "miniPlayer"
    implicitHeight: loaded ? barHeight : 0
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
    }

    // Built while it shows, and by address: the shell's file names no type of the bar, so
    // neither loads before a document does.
    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: mini.barHeight
        active: mini.height > 0
        source: "MiniPlayerBar.qml"
    }
}
