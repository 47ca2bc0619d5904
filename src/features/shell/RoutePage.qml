import QtQuick
import QtQuick.Templates as T
import Lirafon

// One page of a route stack: the view its route names, built inside a SafeLoader so that a
// screen that fails to build shows the failed-piece box instead. A route without a view yet is
// an empty page. The page on top holds the keyboard focus, so its keys work without a click.
FocusScope {
    id: routePage

    property var page
    readonly property int pageKey: page ? page.key : 0

    focus: true
    T.StackView.onActivating: focus = true

    SafeLoader {
        anchors.fill: parent
        focus: true
        source: routePage.page ? routePage.page.view : ""
        onLoaded: {
            if (item && item.hasOwnProperty("route"))
                item.route = routePage.page;
        }
    }
}
