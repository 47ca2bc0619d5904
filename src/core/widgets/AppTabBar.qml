import QtQuick
import QtQuick.Templates as T
import Lirafon

// A row of `AppTabButton`s over a divider, scrolling sideways when they do not fit. Pair it with
// a `StackLayout { currentIndex: tabs.currentIndex }`.
T.TabBar {
    id: tabs

    implicitHeight: 48
    spacing: 0

    contentItem: ListView {
        model: tabs.contentModel
        currentIndex: tabs.currentIndex
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        highlightMoveDuration: 0
    }

    background: Item {
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.palette.divider
        }
    }
}
