import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The library's own documents: the search field, the filter chips and the list, or the no-match
// view; an empty library shows what to do instead.
Item {
    id: shelf

    // The screen the tiles' actions report on.
    required property Item screen

    signal addRequested()
    signal optionsRequested(string documentId)

    readonly property bool hasDocuments: Library.documentCount > 0
    readonly property real pad: Theme.pageHorizontal(width)

    EmptyLibraryView {
        anchors.fill: parent
        visible: !shelf.hasDocuments
        onAddRequested: shelf.addRequested()
    }

    ColumnLayout {
        anchors.fill: parent
        visible: shelf.hasDocuments
        spacing: 0

        SearchField {
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            placeholderText: Strings.tr("library.searchHint")
            // A screen made again shows the text the list is filtered by.
            Component.onCompleted: text = Library.query
            onTextChanged: Library.search(text)
        }

        Flickable {
            id: filterBar
            objectName: "filterBar"
            Layout.fillWidth: true
            // Room above and below the chips for the focus ring.
            implicitHeight: 48
            contentWidth: chips.width + 40
            contentHeight: height
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds

            // Keeps the chip the keyboard reached in view.
            function reveal(chip) {
                const left = chips.x + chip.x
                if (left - 20 < contentX)
                    contentX = Math.max(0, left - 20)
                else if (left + chip.width + 20 > contentX + width)
                    contentX = Math.min(contentWidth - width, left + chip.width + 20 - width)
            }

            Row {
                id: chips
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Repeater {
                    model: LibraryLabels.filters

                    ChoiceChip {
                        required property var modelData
                        objectName: "filter_" + modelData.name
                        text: Strings.tr(modelData.labelKey)
                        selected: Library.filter === modelData.name
                        onClicked: Library.setFilterByName(modelData.name)
                        onActiveFocusChanged: if (activeFocus) filterBar.reveal(this)
                    }
                }
            }
        }

        ListView {
            id: list

            objectName: "documentList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: count > 0
            clip: true
            spacing: 8
            topMargin: 8
            bottomMargin: 64
            model: Library.visibleDocuments
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: AppScrollBar {}

            delegate: DocumentTile {
                id: tile

                required property var model
                required property string documentId
                required property int index

                x: shelf.pad
                width: ListView.view.width - 2 * shelf.pad
                document: model
                hasOptions: true
                onClicked: LibraryActions.openDocument(shelf.screen, documentId)
                onOptionsRequested: shelf.optionsRequested(documentId)
                // The tile the keyboard reached comes into view, and the tiles after it are made.
                onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
            }
        }

        EmptyState {
            objectName: "noMatch"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: list.count === 0
            icon: "search_off"
            title: Strings.tr("library.noResult")
            message: WhiteSpace.trimmed(Library.query) !== ""
                     ? Strings.tr("library.noMatch", { query: WhiteSpace.trimmed(Library.query) })
                     : Strings.tr("library.emptyCategory")
        }
    }
}
