import QtQuick
import QtQuick.Templates as T
import Lirafon

// The application window: the root route stack over everything, the desktop back keys, Enter on
// buttons and the host of the system file and folder dialogs.
T.ApplicationWindow {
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
        focus: true
        pages: Router.rootPages
    }

    // Enter and Return press the focused button, in every screen and popup of the window.
    KeyboardActivation {}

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

    // The system dialogs are built on the first request, so start-up never waits for them.
    Loader {
        id: systemDialogs
        active: false
    }
    Connections {
        target: Dialogs
        enabled: !systemDialogs.active
        function onFileRequested(title, nameFilters) {
            window.buildDialogs({ folder: false, title: title, nameFilters: nameFilters });
        }
        function onFolderRequested(title) {
            window.buildDialogs({ folder: true, title: title, nameFilters: [] });
        }
    }
    function buildDialogs(request) {
        systemDialogs.setSource("SystemDialogs.qml", { firstRequest: request });
        systemDialogs.active = true;
    }
}
