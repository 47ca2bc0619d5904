import QtQuick
import Lirafon

// A scrolling page of the insights sheet: a note above the entries, or an empty state.
Item {
    id: root

    property alias model: list.model
    property alias delegate: list.delegate
    readonly property alias count: list.count
    property string note
    property string emptyIcon
    property string emptyTitle
    property string emptyMessage

    ListView {
        id: list
        anchors.fill: parent
        visible: count > 0
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        bottomMargin: 16

        header: AppText {
            width: list.width - 40
            x: 20
            topPadding: 12
            bottomPadding: 12
            text: root.note
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }
    }

    EmptyState {
        anchors.fill: parent
        visible: list.count === 0
        icon: root.emptyIcon
        title: root.emptyTitle
        message: root.emptyMessage
    }
}
