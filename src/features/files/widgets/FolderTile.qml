import QtQuick
import QtQuick.Layouts
import Lirafon

// The card of one granted folder: its name and how many files it holds ("Pas encore analysé"
// before its first scan), or "Dossier inaccessible" without a tap when it cannot be reached; the
// options button opens its sheet.
//
// `folder` holds the folder list's role names: a delegate's `model`.
AppCard {
    id: tile

    required property var folder
    readonly property string name: folder ? folder.name : ""
    readonly property bool available: folder ? folder.isAvailable : false
    readonly property string subtitle: !available ? Strings.tr("files.folderUnavailable")
                                       : folder.scannedAt === undefined ? Strings.tr("files.neverScanned")
                                       : Strings.plural("files.count", folder.fileCount)

    signal optionsRequested()

    objectName: "folderTile"
    interactive: available
    cardPadding: 12
    borderColor: visualFocus ? Theme.palette.brand : Theme.palette.border
    semanticsLabel: name + ", " + subtitle
    Accessible.name: semanticsLabel

    RowLayout {
        spacing: 12

        AppIcon {
            objectName: "folderIcon"
            name: tile.available ? "folder" : "folder_off"
            size: 24
            color: tile.available ? Theme.palette.brand : Theme.palette.textMuted
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                objectName: "folderName"
                Layout.fillWidth: true
                text: tile.name
                textStyle: Theme.typography.titleSmall
                maximumLineCount: 1
                // At the start of the line in either direction, whatever the text's own.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }

            AppText {
                objectName: "folderSubtitle"
                Layout.fillWidth: true
                text: tile.subtitle
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textSecondary
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
        }

        AppIconButton {
            objectName: "folderOptions"
            iconName: "more_vert"
            tooltip: Strings.tr("files.options")
            onClicked: tile.optionsRequested()
        }
    }
}
