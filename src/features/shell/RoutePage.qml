import QtQuick
import Lirafon

// One page of a route stack: the screen the route names, built inside a SafeLoader so that a
// screen that fails to build shows the failed-piece box instead. Screens are loaded by file,
// since the shell itself is one of them.
Item {
    id: routePage

    property var page
    readonly property int pageKey: page ? page.key : 0

    // The file of each screen built so far; a route whose screen is not built yet stays empty.
    readonly property var screenFiles: ({
        "AppShell": "AppShell.qml",
        "RouteErrorScreen": "RouteErrorScreen.qml",
        "OnboardingScreen": "../onboarding/OnboardingScreen.qml"
    })

    SafeLoader {
        anchors.fill: parent
        source: {
            const file = routePage.page ? routePage.screenFiles[routePage.page.screen] : undefined;
            return file ? Qt.resolvedUrl(file) : "";
        }
        onLoaded: {
            if (item && item.hasOwnProperty("route"))
                item.route = routePage.page;
        }
    }
}
