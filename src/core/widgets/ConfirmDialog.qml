import QtQuick
import Lirafon

// A question before a destructive step: true only when the confirm button is used.
AppDialog {
    id: root

    property string confirmLabel
    property string cancelLabel: "Annuler"

    result: false
    actions: [cancelButton, confirmButton]

    property Item cancelButton: AppTextButton {
        objectName: "cancelButton"
        text: root.cancelLabel
        onClicked: root.closeWith(false)
    }

    property Item confirmButton: AppTextButton {
        objectName: "confirmButton"
        text: root.confirmLabel
        color: Theme.palette.danger
        onClicked: root.closeWith(true)
    }
}
