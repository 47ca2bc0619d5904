import QtQuick
import Lirafon

// The annotations of one kind, by start offset, or an empty state that says how to make one.
Item {
    id: root

    // "bookmark", "highlight" or "note".
    property string kind
    property string emptyIcon
    property alias model: list.model

    signal chosen(var annotation)

    ListView {
        id: list
        objectName: "markList"
        anchors.fill: parent
        visible: count > 0
        clip: true
        spacing: 8
        topMargin: 12
        bottomMargin: 16
        boundsBehavior: Flickable.StopAtBounds

        delegate: MarkTile {
            width: list.width - 40
            x: 20
            onChosen: annotation => root.chosen(annotation)
        }
    }

    EmptyState {
        objectName: "markListEmpty"
        anchors.fill: parent
        visible: list.count === 0
        icon: root.emptyIcon
        title: ReaderViews.emptyTitle(root.kind)
        message: ReaderViews.emptyMessage(root.kind)
    }
}
