import QtQuick
import QtQuick.Layouts
import Lirafon

// A card of the device shelf: an icon in the brand colour, the label and the count, one line
// each. A compact card has the smaller icon and the bare number; a full one says "3 fichiers".
AppCard {
    id: card

    property string iconName
    property string label
    property int count: 0
    property bool compact: false
    readonly property string countText: Strings.plural("files.count", count)

    objectName: "shelfCard"
    interactive: true
    cardPadding: 12
    borderColor: visualFocus ? Theme.palette.brand : Theme.palette.border
    semanticsLabel: label + ", " + countText
    Accessible.name: semanticsLabel

    ColumnLayout {
        spacing: 0

        AppIcon {
            name: card.iconName
            size: card.compact ? 20 : 24
            color: Theme.palette.brand
        }

        AppText {
            objectName: "shelfCardLabel"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: card.label
            textStyle: Theme.typography.titleSmall
            maximumLineCount: 1
            // At the start of the line in either direction, whatever the text's own.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }

        AppText {
            objectName: "shelfCardCount"
            Layout.fillWidth: true
            text: card.compact ? Format.count(card.count) : card.countText
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
    }
}
