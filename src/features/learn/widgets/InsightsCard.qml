import QtQuick
import QtQuick.Layouts
import Lirafon

// Opens the key sentences and names of the document in the player.
AppCard {
    id: root

    property string documentTitle

    objectName: "insightsCard"
    interactive: true
    pressedScale: 0.96
    semanticsLabel: "Analyser " + documentTitle

    RowLayout {
        spacing: 14

        AppIcon {
            name: "summarize"
            size: 24
            color: Theme.palette.brand
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                Layout.fillWidth: true
                text: Strings.tr("learn.insights")
                textStyle: Theme.typography.titleMedium
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "insightsDocumentTitle"
                Layout.fillWidth: true
                text: root.documentTitle
                textStyle: Theme.typography.bodySmall
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        AppIcon {
            name: "chevron_right"
            size: 22
            color: Theme.palette.textMuted
        }
    }
}
