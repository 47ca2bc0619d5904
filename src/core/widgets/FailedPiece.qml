import QtQuick
import QtQuick.Layouts
import Lirafon

// What stands in for a part of a screen that could not be built. It follows neither the theme nor
// the interface language, and is laid out left to right.
Rectangle {
    objectName: "failedPiece"
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32
    color: "#FDF2F2"
    border.width: 1
    border.color: "#E6BDBD"
    radius: 16

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4

        RowLayout {
            spacing: 8

            AppIcon {
                name: "warning"
                size: 18
                color: "#A33A3A"
            }

            Text {
                Layout.fillWidth: true
                text: "Cette partie ne s’affiche pas"
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: "#7A2B2B"
                wrapMode: Text.Wrap
            }
        }

        Text {
            Layout.fillWidth: true
            text: "Le reste de l’application continue de fonctionner. Fermez puis rouvrez cet écran."
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: "#7A2B2B"
            wrapMode: Text.Wrap
        }
    }
}
