import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Lirafon

// One scanned page: its photo, its number, a delete button and its recognised text to correct.
// The field is filled once from the page; from then on the field is what the page holds.
AppCard {
    id: card

    required property int index
    required property url image
    required property string pageText

    objectName: "scanPageCard"
    cardPadding: 12

    ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Item {
                implicitWidth: 48
                implicitHeight: 64

                Image {
                    id: photo
                    anchors.fill: parent
                    source: card.image
                    sourceSize.height: 128
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                    layer.enabled: true
                    layer.effect: OpacityMask {
                        maskSource: Rectangle {
                            width: photo.width
                            height: photo.height
                            radius: 8
                        }
                    }
                }

                Rectangle {
                    objectName: "scanPhotoMissing"
                    anchors.fill: parent
                    visible: photo.status === Image.Error
                    radius: 8
                    color: Theme.palette.sunken

                    AppIcon {
                        anchors.centerIn: parent
                        name: "hide_image"
                        size: 22
                        color: Theme.palette.textMuted
                    }
                }
            }

            AppText {
                Layout.fillWidth: true
                text: "Page " + (card.index + 1)
                textStyle: Theme.typography.titleMedium
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            AppIconButton {
                objectName: "scanDeletePage"
                Layout.alignment: Qt.AlignTop
                iconName: "delete"
                tooltip: "Supprimer cette page"
                onClicked: Scan.removePage(card.index)
            }
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 12
            text: "Texte reconnu"
            textStyle: Theme.typography.labelMedium
            color: Theme.palette.textSecondary
        }

        AppTextArea {
            id: field
            objectName: "scanPageText"
            Layout.fillWidth: true
            Layout.topMargin: 6
            // At least four lines; it grows with its text, the page list scrolls.
            lines: 4
            Layout.preferredHeight: Math.max(implicitHeight, contentHeight)
            Accessible.name: "Texte reconnu, page " + (card.index + 1)
            Component.onCompleted: text = card.pageText
            onTextChanged: Scan.editPage(card.index, text)
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: "Corrigez ce qui a mal été lu avant d’enregistrer"
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }
    }
}
