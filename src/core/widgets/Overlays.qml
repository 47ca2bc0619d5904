pragma Singleton
import QtQuick
import Lirafon

// Opens dialogs and sheets over the window of a context item. Each returns a promise of the
// value the overlay closed with (undefined when dismissed), delivered once.
QtObject {
    id: root

    // Loaded by address: a singleton that named these types would depend on its own module.
    readonly property Component confirmComponent: Qt.createComponent("ConfirmDialog.qml")
    readonly property Component promptComponent: Qt.createComponent("PromptDialog.qml")
    readonly property Component actionListComponent: Qt.createComponent("ActionListSheet.qml")

    // `component` makes an AppDialog, an AppSheet or one built on them.
    function open(context, component, properties) {
        return new Promise(resolve => {
            const overlay = component.createObject(context, properties || {})
            if (!overlay) {
                resolve(undefined)
                return
            }
            overlay.done.connect(result => {
                resolve(result)
                overlay.destroy()
            })
            overlay.open()
        })
    }

    function showDialog(context, component, properties) {
        return open(context, component, properties)
    }

    // Resolves to true only when the confirm button was used.
    function confirm(context, title, message, confirmLabel, cancelLabel) {
        const properties = { title: title, message: message, confirmLabel: confirmLabel }
        if (cancelLabel !== undefined)
            properties.cancelLabel = cancelLabel
        return open(context, confirmComponent, properties)
    }

    // options: title, hint, confirmLabel, initialValue, maxLength, maxLines, message.
    function prompt(context, options) {
        return open(context, promptComponent, options)
    }

    function showSheet(context, component, dismissible, properties) {
        const all = Object.assign({}, properties || {})
        all.dismissible = dismissible !== false
        return open(context, component, all)
    }

    function actionList(context, actions, title, subtitle) {
        return open(context, actionListComponent, { entries: actions, title: title, subtitle: subtitle || "" })
    }
}
