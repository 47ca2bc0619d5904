import QtQuick
import QtQuick.Layouts
import Lirafon

// The scan screen's bottom bar: the camera (where the machine has one) and the user's pictures,
// and once there are pages, the save.
Rectangle {
    id: root

    property real pad: 20

    signal saveRequested()

    implicitHeight: column.implicitHeight + 24
    color: Theme.palette.background

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.palette.divider
    }

    ColumnLayout {
        id: column

        x: root.pad
        y: 12
        width: root.width - 2 * root.pad
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            visible: PhotoCamera.available
            spacing: 8

            SecondaryButton {
                objectName: "scanCameraButton"
                expanded: true
                iconName: "photo_camera"
                text: Scan.hasPages ? "Page suivante" : "Photographier"
                onClicked: Scan.requestPage("camera")
            }

            SecondaryButton {
                id: galleryIconButton
                objectName: "scanGalleryIconButton"
                implicitWidth: 54
                leftPadding: 0
                rightPadding: 0
                iconName: "photo_library"
                Accessible.name: "Choisir une photo existante"
                onClicked: Scan.requestPage("gallery")

                LazyToolTip {
                    control: galleryIconButton
                    text: "Choisir une photo existante"
                    shown: galleryIconButton.hovered
                }
            }
        }

        // Without a camera, the user's pictures are the one way in.
        SecondaryButton {
            objectName: "scanGalleryButton"
            visible: !PhotoCamera.available
            expanded: true
            iconName: "photo_library"
            text: "Choisir une photo existante"
            onClicked: Scan.requestPage("gallery")
        }

        PrimaryButton {
            objectName: "scanSaveButton"
            visible: Scan.hasPages
            expanded: true
            iconName: "check"
            text: "Enregistrer"
            onClicked: root.saveRequested()
        }
    }
}
