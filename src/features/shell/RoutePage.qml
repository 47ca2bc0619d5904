import QtQuick
import Lirafon

// One page of a route stack: the screen the route names, built inside a SafeLoader so that a
// screen that fails to build shows the failed-piece box instead.
Item {
    id: routePage

    property var page
    readonly property int pageKey: page ? page.key : 0

    SafeLoader {
        anchors.fill: parent
        sourceComponent: Screens.component(routePage.page ? routePage.page.screen : "")
        onLoaded: {
            if (item && item.hasOwnProperty("route"))
                item.route = routePage.page;
        }
    }
}
