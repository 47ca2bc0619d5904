import QtQuick
import QtQuick.Layouts
import Lirafon

// The card of one library document: cover, title with a star for a favourite, and the line of
// author, format, words and progress. A tap opens it; with `hasOptions` a more-options button
// emits `optionsRequested`.
//
// `document` holds the library list's role names: a list delegate's `model`, or one of the maps
// the library gives (`Library.continueReading`).
AppCard {
    id: tile

    required property var document
    property bool hasOptions: false
    readonly property string title: document ? document.title : ""

    signal optionsRequested()

    objectName: "documentTile"
    interactive: true
    cardPadding: 12
    semanticsLabel: "Ouvrir " + title
    Accessible.name: semanticsLabel

    RowLayout {
        spacing: 12

        DocumentCover {
            Layout.alignment: Qt.AlignVCenter
            format: tile.document ? tile.document.format : ""
            progress: tile.document ? tile.document.progress : 0
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                AppText {
                    objectName: "tileTitle"
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: tile.title
                    textStyle: Theme.typography.titleMedium
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }

                AppIcon {
                    objectName: "tileFavorite"
                    visible: tile.document ? tile.document.isFavorite : false
                    name: "star"
                    filled: true
                    size: 16
                    color: Theme.palette.warning
                    Accessible.ignored: false
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Favori"
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            AppText {
                objectName: "tileSubtitle"
                Layout.fillWidth: true
                text: tile.document ? LibraryLabels.tileSubtitle(tile.document.author, tile.document.format,
                                                                 tile.document.wordCount, tile.document.progress) : ""
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textSecondary
                // At the start of the line in either direction, whatever the text's own.
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        AppIconButton {
            objectName: "tileOptions"
            visible: tile.hasOptions
            iconName: "more_vert"
            tooltip: "Options"
            onClicked: tile.optionsRequested()
        }
    }
}
