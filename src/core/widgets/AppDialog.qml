import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The dialog frame: title, scrollable body (message, then an optional content view) and the
// actions at the end. Tapping the barrier or Escape closes it with no result. `done` delivers
// the result once, when it closes.
T.Popup {
    id: root

    property string title
    // None when empty.
    property string message
    property Item content: null
    property var actions: []
    property var result: undefined
    property bool delivered: false

    signal done(var result)

    function closeWith(value) {
        result = value
        close()
    }

    function deliver() {
        if (delivered)
            return
        delivered = true
        done(result)
    }

    objectName: "dialog"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(420, parent.width - 40) : 420
    height: parent ? Math.min(implicitHeight, parent.height * 0.8, parent.height - 48) : implicitHeight
    implicitHeight: implicitContentHeight
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    T.Overlay.modal: Barrier {}

    background: Rectangle {
        radius: 22
        color: Theme.palette.surface
    }

    contentItem: ColumnLayout {
        spacing: 0

        AppText {
            objectName: "dialogTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 20
            Layout.bottomMargin: 8
            text: root.title
            textStyle: Theme.typography.titleLarge
            wrapMode: Text.Wrap
        }

        Flickable {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: bodyColumn.implicitHeight
            contentHeight: bodyColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: AppScrollBar {}

            ColumnLayout {
                id: bodyColumn
                x: 20
                width: body.width - 40
                spacing: 0

                AppText {
                    Layout.fillWidth: true
                    visible: root.message !== ""
                    text: root.message
                    textStyle: Theme.typography.bodyMedium
                    lineHeight: textStyle.size * 1.45
                    wrapMode: Text.Wrap
                }

                T.Control {
                    Layout.fillWidth: true
                    Layout.topMargin: root.message !== "" ? 16 : 0
                    visible: root.content !== null
                    implicitHeight: implicitContentHeight
                    contentItem: root.content
                }
            }
        }

        WrapRow {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 16
            Layout.bottomMargin: 12
            spacing: 4
            runSpacing: 4
            alignment: Qt.AlignRight
            stack: true
            items: root.actions
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }

    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 100 }
    }

    onClosed: deliver()
    Component.onDestruction: deliver()
}
