import QtQuick
import QtQuick.Templates as T
import Lirafon

// The working list: one card per chapter, in order, 8 px apart; an empty state without any.
// The card that holds the keyboard focus is kept in view.
Item {
    id: root

    property var model
    readonly property int count: list.count

    signal renameRequested(int index, string title)
    signal splitRequested(int index)
    signal mergeRequested(int index)

    ListView {
        id: list

        readonly property real pad: Theme.pageHorizontal(width)

        objectName: "chapterList"
        anchors.fill: parent
        visible: count > 0
        model: root.model
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        topMargin: 8
        bottomMargin: 24
        // Cards ahead of the view are made, so that the keyboard can reach them.
        cacheBuffer: 1200

        T.ScrollBar.vertical: AppScrollBar {}

        delegate: ChapterCard {
            required property int index
            required property string title
            required property int length
            required property bool userEdited
            required property string excerpt

            x: list.pad
            width: list.width - 2 * list.pad
            number: index + 1
            chapterTitle: title
            characters: length
            definedByHand: userEdited
            opening: excerpt
            canMerge: index > 0
            onRenameRequested: root.renameRequested(index, title)
            onSplitRequested: root.splitRequested(index)
            onMergeRequested: root.mergeRequested(index)
            onActiveFocusChanged: {
                if (activeFocus)
                    list.positionViewAtIndex(index, ListView.Contain)
            }
        }
    }

    EmptyState {
        objectName: "chapterListEmpty"
        anchors.fill: parent
        visible: list.count === 0
        icon: "menu_book"
        title: "Aucun chapitre"
        message: "Ce document n’est pas découpé."
    }
}
