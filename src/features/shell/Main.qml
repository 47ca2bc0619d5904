import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Lirafon

// The application window: the root route stack over everything, the desktop back keys and
// the host of the system file and folder dialogs.
ApplicationWindow {
    id: window

    title: "Lirafon"
    width: 1280
    height: 720
    color: Theme.palette.background
    LayoutMirroring.enabled: Strings.isRightToLeft
    LayoutMirroring.childrenInherit: true

    RouteStack {
        id: rootStack
        anchors.fill: parent
        pages: Router.rootPages
    }

    // Escape (unless a text field has the focus), Alt+Left and the mouse's back button go back,
    // unless the page on top takes the request (RoutePage.takeBack).
    function back() {
        const top = rootStack.currentItem as RoutePage;
        if (top && top.takeBack())
            return;
        Router.pop();
    }
    Shortcut {
        sequence: "Esc"
        enabled: !(window.activeFocusItem && window.activeFocusItem.hasOwnProperty("cursorPosition"))
        onActivated: window.back()
    }
    Shortcut {
        // Not StandardKey.Back as well: it holds Alt+Left too, and a key bound twice only ever
        // reports an ambiguity.
        sequences: ["Alt+Left", "Back"]
        onActivated: window.back()
    }
    TapHandler {
        parent: window.contentItem
        acceptedButtons: Qt.BackButton
        onTapped: window.back()
    }

    FileDialog {
        id: fileDialog
        fileMode: FileDialog.OpenFile
        onAccepted: Dialogs.answer(selectedFile)
        onRejected: Dialogs.cancel()
    }
    FolderDialog {
        id: folderDialog
        onAccepted: Dialogs.answer(selectedFolder)
        onRejected: Dialogs.cancel()
    }
    Connections {
        target: Dialogs
        function onFileRequested(title, nameFilters) {
            fileDialog.title = title;
            fileDialog.nameFilters = nameFilters;
            fileDialog.open();
        }
        function onFolderRequested(title) {
            folderDialog.title = title;
            folderDialog.open();
        }
    }
}
