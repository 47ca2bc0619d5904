import QtQuick
import QtQuick.Layouts
import Lirafon

// The loaded document at the top of the player: its format, title, playback state and facts.
Item {
    id: header

    readonly property var pill: PlayerLabels.current.statusPill(Player.status)

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: Theme.pageHorizontal(header.width)
        anchors.rightMargin: Theme.pageHorizontal(header.width)
        anchors.topMargin: 12
        anchors.bottomMargin: 20
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 56
                implicitHeight: 56
                radius: 16
                color: Theme.palette.brandSoft

                AppIcon {
                    anchors.centerIn: parent
                    name: LibraryLabels.formatIcon(Player.documentFormat)
                    size: 28
                    color: Theme.palette.brand
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                AppText {
                    objectName: "documentTitle"
                    Layout.fillWidth: true
                    text: Player.title
                    textStyle: Theme.typography.titleLarge
                    // At the start in every language, whatever the title's own direction.
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                StatusPill {
                    objectName: "statusPill"
                    label: header.pill.label
                    color: Theme.palette[header.pill.color]
                    backgroundColor: Theme.palette[header.pill.background]
                    pulsing: header.pill.pulsing
                }
            }
        }

        Flow {
            objectName: "documentFacts"
            Layout.fillWidth: true
            spacing: 6

            AppBadge {
                objectName: "formatBadge"
                label: LibraryLabels.formatCode(Player.documentFormat)
            }
            AppBadge {
                objectName: "sizeBadge"
                label: Format.fileSize(Player.documentSizeBytes)
                iconName: "storage"
            }
            AppBadge {
                objectName: "wordsBadge"
                label: PlayerLabels.current.wordsLabel(Player.wordCount)
                iconName: "notes"
            }
            AppBadge {
                objectName: "estimateBadge"
                label: PlayerLabels.current.estimateLabel(Player.estimatedTotalMs)
                iconName: "schedule"
            }
        }
    }
}
