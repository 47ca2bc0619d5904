import QtQuick
import QtQuick.Layouts
import QtMultimedia
import Lirafon

// The camera's preview with its two buttons; the shot is saved at `location`.
FocusScope {
    id: root

    property string location

    signal taken(string path)
    signal cancelled()
    signal failed(string message)

    CaptureSession {
        camera: Camera {
            cameraDevice: PhotoCamera.device
            active: true
            onErrorOccurred: (error, message) => root.failed(message)
        }
        imageCapture: ImageCapture {
            id: shot
            onImageSaved: (requestId, path) => root.taken(path)
            onErrorOccurred: (requestId, error, message) => root.failed(message)
        }
        videoOutput: preview
    }

    VideoOutput {
        id: preview
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 12

        SecondaryButton {
            objectName: "captureCancel"
            expanded: true
            text: "Annuler"
            color: "white"
            onClicked: root.cancelled()
        }

        PrimaryButton {
            id: takeButton
            objectName: "captureTake"
            expanded: true
            focus: true
            text: "Photographier"
            iconName: "photo_camera"
            enabled: shot.readyForCapture
            onClicked: {
                enabled = false
                shot.captureToFile(root.location)
            }
        }
    }
}
