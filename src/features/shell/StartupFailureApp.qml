import QtQuick
import QtQuick.Templates as T
import Lirafon

// The whole application when storage cannot be opened: one page with the failure, no button.
// The user closes the window; the next start tries again.
T.ApplicationWindow {
    title: "Lirafon"
    width: 1280
    height: 720
    color: Theme.palette.background

    ErrorView {
        objectName: "startupFailure"
        anchors.fill: parent
        failure: StartupFailure.failure
    }
}
