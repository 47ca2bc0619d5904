import QtQuick
import QtQuick.Layouts
import Lirafon

// The card of one device file: the kind's icon in its box, the name with a star for a favourite,
// the line of extension, size, folder and state, and the options button. A tap emits `clicked`,
// also for a file that cannot be read (its opening then reports why).
//
// `file` holds the file list's role names: a list delegate's `model`.
AppCard {
    id: tile

    required property var file
    readonly property string name: file ? file.name : ""
    readonly property bool readable: file ? file.isReadable : true

    signal optionsRequested()

    objectName: "fileTile"
    interactive: true
    cardPadding: 12
    borderColor: visualFocus ? Theme.palette.brand : Theme.palette.border
    semanticsLabel: Strings.tr("files.openSemantics", { name: tile.name })
    Accessible.name: semanticsLabel

    RowLayout {
        spacing: 12

        Rectangle {
            objectName: "fileKindBox"
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 44
            implicitHeight: 44
            radius: 12
            color: tile.readable ? Theme.palette.brandSoft : Theme.palette.sunken

            AppIcon {
                anchors.centerIn: parent
                name: tile.file ? tile.file.icon : ""
                size: 20
                color: tile.readable ? Theme.palette.brand : Theme.palette.textMuted
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                AppText {
                    objectName: "fileName"
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: tile.name
                    textStyle: Theme.typography.titleSmall
                    maximumLineCount: 1
                    // At the start of the line in either direction, whatever the text's own.
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                }

                AppIcon {
                    objectName: "fileFavorite"
                    visible: tile.file ? tile.file.isFavorite : false
                    name: "star"
                    filled: true
                    size: 16
                    color: Theme.palette.warning
                    Accessible.ignored: false
                    Accessible.role: Accessible.Graphic
                    Accessible.name: Strings.tr("files.favourite")
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            AppText {
                objectName: "fileSubtitle"
                Layout.fillWidth: true
                text: tile.file ? tile.file.subtitle : ""
                textStyle: Theme.typography.bodySmall
                color: tile.readable ? Theme.palette.textSecondary : Theme.palette.textMuted
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
        }

        AppIconButton {
            objectName: "fileOptions"
            iconName: "more_vert"
            tooltip: Strings.tr("files.options")
            onClicked: tile.optionsRequested()
        }
    }
}
