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

    // The back hook. A view may declare `function takeBack()`: every back request (Escape,
    // Alt+Left, the mouse's back button, and its own app-bar back, which calls `takeBack` first)
    // comes to it while it is on top, and pops the page only when it returns false. Returning
    // true keeps the page: the view answers the request itself, for example by asking whether to
    // drop unsaved edits (and popping with Router.pop() once the answer is yes), or, in the file
    // list, by going up one folder per request.
    // Any view: only the ones that take back requests declare the function.
    readonly property var view: loader.item
    function takeBack() {
        return !!view && typeof view.takeBack === "function" && view.takeBack();
    }

    SafeLoader {
        id: loader
        anchors.fill: parent
        focus: true
        source: routePage.page ? routePage.page.view : ""
        onLoaded: {
            if (item && item.hasOwnProperty("route"))
                item.route = routePage.page;
        }
    }
}
