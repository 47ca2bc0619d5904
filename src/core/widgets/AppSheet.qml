import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The frame of every bottom sheet: drag handle, header with title, optional subtitle, optional
// trailing view and close button, then the body and an optional footer. It takes the height its
// content asks for, up to 92 % of the height above the keyboard. When `dismissible` is false
// neither a drag nor a tap on the barrier closes it; its own controls and Escape still do.
T.Popup {
    id: root

    property string title
    property string subtitle
    default property Item body: null
    property Item trailing: null
    property Item footer: null
    property bool padded: true
    property bool scrollable: true
    property bool dismissible: true
    property var result: undefined
    property bool delivered: false
    // What scrolls the body of a scrollable sheet (for `FocusInView`).
    readonly property Flickable bodyFlickable: bodyFlick

    // Room taken by an on-screen keyboard, when the platform shows one.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real keyboardHeight: inputMethod.visible ? inputMethod.keyboardRectangle.height : 0
    readonly property real maxHeight: parent ? (parent.height - keyboardHeight) * 0.92 : 0
    // Moves the sheet down: while it enters, leaves or is dragged.
    property real offset: 0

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

    objectName: "sheet"
    parent: T.Overlay.overlay
    width: parent ? Math.min(parent.width, 640) : 0
    height: Math.min(implicitHeight, maxHeight)
    implicitHeight: implicitContentHeight
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - keyboardHeight - height + offset : 0
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: dismissible ? T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside : T.Popup.CloseOnEscape

    T.Overlay.modal: Barrier {}

    // Only the top corners are rounded: the bottom ones lie below the window's edge.
    background: Item {
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 28
            color: Theme.palette.surface
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        // The handle and the header: where the sheet is dragged down.
        ColumnLayout {
            objectName: "sheetGrip"
            Layout.fillWidth: true
            spacing: 0

            Rectangle {
                objectName: "dragHandle"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                implicitWidth: 38
                implicitHeight: 4
                radius: 2
                color: Theme.palette.border
                Accessible.role: Accessible.Grip
                Accessible.name: "Faites glisser vers le bas pour fermer"
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.topMargin: 8
                Layout.rightMargin: 12
                Layout.bottomMargin: 12
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    AppText {
                        objectName: "sheetTitle"
                        Layout.fillWidth: true
                        text: root.title
                        textStyle: Theme.typography.titleLarge
                        wrapMode: Text.Wrap
                    }

                    AppText {
                        objectName: "sheetSubtitle"
                        Layout.fillWidth: true
                        visible: root.subtitle !== ""
                        text: root.subtitle
                        textStyle: Theme.typography.bodySmall
                        color: Theme.palette.textSecondary
                        wrapMode: Text.Wrap
                    }
                }

                T.Control {
                    visible: root.trailing !== null
                    implicitWidth: implicitContentWidth
                    implicitHeight: implicitContentHeight
                    contentItem: root.trailing
                }

                AppIconButton {
                    objectName: "sheetClose"
                    iconName: "close"
                    tooltip: Strings.tr("action.close")
                    onClicked: root.closeWith(undefined)
                }
            }

            DragHandler {
                id: drag
                target: null
                enabled: root.dismissible
                xAxis.enabled: false
                onTranslationChanged: if (active) root.offset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (active)
                        return
                    if (root.offset > root.height * 0.3 || centroid.velocity.y > 700)
                        root.close()
                    else
                        settle.start()
                }
            }
        }

        Flickable {
            id: bodyFlick
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: bodyBox.implicitHeight
            interactive: root.scrollable && contentHeight > height
            contentHeight: root.scrollable ? bodyBox.implicitHeight : height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: AppScrollBar {}

            T.Control {
                id: bodyBox
                width: bodyFlick.width
                height: root.scrollable ? implicitHeight : bodyFlick.height
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                leftPadding: root.padded ? 20 : 0
                rightPadding: root.padded ? 20 : 0
                bottomPadding: root.padded ? 16 : 0
                contentItem: root.body
            }
        }

        T.Control {
            Layout.fillWidth: true
            visible: root.footer !== null
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            leftPadding: 20
            rightPadding: 20
            topPadding: 8
            bottomPadding: 16
            contentItem: root.footer
        }

        // The bottom gap: 8 px above the keyboard, else the safe area (none on the desktop).
        Item {
            implicitHeight: root.keyboardHeight > 0 ? 8 : 0
        }
    }

    NumberAnimation {
        id: settle
        target: root
        property: "offset"
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    enter: Transition {
        NumberAnimation { property: "offset"; from: root.height; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }

    exit: Transition {
        NumberAnimation { property: "offset"; to: root.height; duration: 200; easing.type: Easing.InCubic }
    }

    onClosed: deliver()
    Component.onDestruction: deliver()
}
