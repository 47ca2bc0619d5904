import QtQuick
import QtQuick.Layouts
import Lirafon

// What the scan screen shows before the first page: what happens, and three pieces of advice.
Flickable {
    id: root

    contentHeight: Math.max(height, column.implicitHeight + 48)
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column

        x: 24
        y: Math.max(24, (root.height - implicitHeight) / 2)
        width: root.width - 48
        spacing: 0

        StateGlyph {
            Layout.alignment: Qt.AlignHCenter
            icon: "document_scanner"
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            horizontalAlignment: Text.AlignHCenter
            text: "Photographiez une page"
            textStyle: Theme.typography.headlineSmall
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(400, column.width)
            Layout.topMargin: 8
            horizontalAlignment: Text.AlignHCenter
            text: "Le texte est reconnu sur votre appareil, sans connexion. Vous pourrez le corriger avant de l’enregistrer : la reconnaissance se trompe souvent sur les accents et les noms propres."
            textStyle: Theme.typography.bodyMedium
            color: Theme.palette.textSecondary
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.preferredWidth: Math.min(400, column.width)
            Layout.topMargin: 24
            spacing: 12

            ScanAdvice {
                Layout.fillWidth: true
                iconName: "light_mode"
                text: "Une lumière régulière, sans ombre portée sur la page"
            }
            ScanAdvice {
                Layout.fillWidth: true
                iconName: "crop_free"
                text: "La page entière dans le cadre, bien à plat"
            }
            ScanAdvice {
                Layout.fillWidth: true
                iconName: "text_fields"
                text: "Du texte imprimé : l’écriture manuscrite n’est pas reconnue"
            }
        }
    }
}
