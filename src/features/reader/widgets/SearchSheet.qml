import QtQuick
import QtQuick.Layouts
import Lirafon

// Search in the loaded document, ignoring accents and case. In search mode a tap on a hit moves
// the reading there; in removal mode the hits ticked are removed from the document's text, once
// confirmed. The query and the hits stay with the reader, so they come back when the sheet opens
// again; the ticks and the mode stay with the sheet.
AppSheet {
    id: sheet

    property string documentId
    property string documentText
    // Receives the chosen hit ({ start, end }).
    property var hitAction: null

    readonly property bool hasHits: Reader.hits.count > 0
    readonly property bool selecting: sheetState.selecting

    property SearchSheetState sheetState: SearchSheetState {
        documentId: sheet.documentId
        documentText: sheet.documentText
    }

    function pick(index, start, end) {
        if (selecting) {
            sheetState.toggle(start)
            return
        }
        Reader.selectHit(index)
        if (typeof hitAction === "function")
            hitAction({ start: start, end: end })
        closeWith(undefined)
    }

    function removeChosen() {
        if (sheetState.busy || sheetState.rangeCount === 0)
            return
        const state = sheetState
        Overlays.confirm(content, state.confirmTitle, state.confirmMessage, "Retirer").then(confirmed => {
            if (confirmed)
                state.remove(content)
        })
    }

    objectName: "searchSheet"
    title: selecting ? "Retirer des passages" : "Rechercher"
    subtitle: selecting ? "Cochez les occurrences à effacer du texte" : "Les accents et les majuscules sont ignorés"
    padded: true
    scrollable: false
    trailing: hasHits ? modeButton : null
    footer: selecting && hasHits ? footerRow : null

    onOpened: {
        if (!selecting)
            field.forceActiveFocus()
    }
    onAboutToHide: sheetState.shown = false

    property Connections closing: Connections {
        target: sheet.sheetState
        function onRemoved() {
            sheet.closeWith(undefined)
        }
    }

    property Item modeButton: AppIconButton {
        objectName: "searchModeButton"
        iconName: sheet.selecting ? "search" : "playlist_remove"
        tooltip: sheet.selecting ? "Revenir à la recherche" : "Retirer des passages"
        onClicked: sheet.sheetState.toggleMode()
    }

    property Item footerRow: RowLayout {
        spacing: 12

        SecondaryButton {
            objectName: "toggleAllButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: sheet.sheetState.allChosen ? "Tout décocher" : "Tout cocher"
            onClicked: sheet.sheetState.toggleAll()
        }

        PrimaryButton {
            objectName: "removeButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: sheet.sheetState.removeLabel
            enabled: sheet.sheetState.chosenCount > 0
            loading: sheet.sheetState.busy
            onClicked: sheet.removeChosen()
        }
    }

    ColumnLayout {
        id: content
        spacing: 12

        SearchField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: "Rechercher dans le document"
            inputMethodHints: Qt.ImhNoPredictiveText
            Component.onCompleted: text = Reader.query
            // The reader holds the query as typed: only the user's changes (the clear button's too)
            // differ from it.
            onTextChanged: {
                if (text !== Reader.query)
                    sheet.sheetState.edit(text)
            }
        }

        AppText {
            id: summary
            objectName: "searchSummary"
            Layout.fillWidth: true
            text: sheet.sheetState.summary
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textSecondary
            wrapMode: Text.Wrap
        }

        // The whole body takes 62 % of the screen's height; a layout makes its own implicit height,
        // so the room is given to the results.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.max(160, (sheet.parent ? sheet.parent.height * 0.62 : 480)
                                                  - field.implicitHeight - summary.implicitHeight - 2 * content.spacing)

            EmptyState {
                objectName: "searchEmpty"
                anchors.fill: parent
                visible: !sheet.hasHits
                icon: "search"
                title: sheet.sheetState.searchable ? "Aucun résultat" : "Que cherchez-vous ?"
                message: sheet.sheetState.searchable
                         ? "Ce mot n’apparaît pas dans ce document."
                         : "Tapez au moins deux lettres. Les accents et les majuscules n’ont pas d’importance."
            }

            ListView {
                id: hitList
                objectName: "hitList"
                anchors.fill: parent
                visible: sheet.hasHits
                clip: true
                model: Reader.hits
                boundsBehavior: Flickable.StopAtBounds

                delegate: HitTile {
                    width: hitList.width
                    selecting: sheet.selecting
                    chosen: sheet.sheetState.chosenStarts.indexOf(start) >= 0
                    current: index === Reader.selectedHit
                    last: index === hitList.count - 1
                    onClicked: sheet.pick(index, start, end)
                }
            }
        }
    }
}
