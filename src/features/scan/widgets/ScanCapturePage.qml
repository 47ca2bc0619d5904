import QtQuick
import Lirafon

// The desktop's camera page: shown while the camera is asked for a shot, over the scan screen.
// Closing it in any way answers the request, so the scan never waits on a page that is gone.
Rectangle {
    id: root

    property bool shown: false
    property string location: ""

    visible: shown
    color: "black"

    function cancel() {
        if (!shown)
            return
        shown = false
        PhotoCamera.cancel()
    }

    function answer(path) {
        if (!shown)
            return
        shown = false
        PhotoCamera.answer(path)
    }

    function fail(message) {
        if (!shown)
            return
        shown = false
        PhotoCamera.fail(message)
    }

    Connections {
        target: PhotoCamera
        function onCaptureRequested(location) {
            root.location = location
            root.shown = true
        }
    }

    Component.onDestruction: cancel()

    // Takes every press, so nothing under the page reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Loader {
        anchors.fill: parent
        active: root.shown
        source: "ScanCameraView.qml"
        onLoaded: {
            item.location = root.location
            item.taken.connect(root.answer)
            item.cancelled.connect(root.cancel)
            item.failed.connect(root.fail)
            item.forceActiveFocus()
        }
    }
}
