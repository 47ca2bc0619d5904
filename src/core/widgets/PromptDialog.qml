import QtQuick
import QtQuick.Layouts
import Lirafon

// Asks for a text. Confirming gives the text exactly as typed (not trimmed); "Annuler", the
// barrier and Escape give none. With one line the Enter key confirms too.
AppDialog {
    id: root

    property string hint
    property string confirmLabel: "Enregistrer"
    property string initialValue
    // 0: no limit; otherwise the field shows its counter.
    property int maxLength: 0
    property int maxLines: 1
    // The line field or the text area, whichever the loader holds.
    readonly property var field: fieldLoader.item
    readonly property string fieldText: field ? field.text : ""

    content: ColumnLayout {
        spacing: 4

        Loader {
            id: fieldLoader
            Layout.fillWidth: true
            sourceComponent: root.maxLines > 1 ? areaComponent : lineComponent
        }

        AppText {
            objectName: "lengthCounter"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 12
            visible: root.maxLength > 0
            text: (root.field ? root.field.length : 0) + "/" + root.maxLength
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
        }
    }

    actions: [cancelButton, confirmButton]

    property Item cancelButton: AppTextButton {
        objectName: "cancelButton"
        text: "Annuler"
        onClicked: root.closeWith(undefined)
    }

    property Item confirmButton: AppTextButton {
        objectName: "confirmButton"
        text: root.confirmLabel
        onClicked: root.closeWith(root.fieldText)
    }

    Component {
        id: lineComponent

        AppTextField {
            objectName: "promptField"
            text: root.initialValue
            placeholderText: root.hint
            maximumLength: root.maxLength > 0 ? root.maxLength : 32767
            onAccepted: root.closeWith(text)
        }
    }

    Component {
        id: areaComponent

        AppTextArea {
            objectName: "promptField"
            text: root.initialValue
            placeholderText: root.hint
            lines: root.maxLines
            maximumLength: root.maxLength
        }
    }

    onOpened: {
        const field = fieldLoader.item
        if (field)
            field.forceActiveFocus()
    }
}
