import QtQuick
import QtQuick.Layouts
import Lirafon

// One chapter of the working list: its number in a disc, its title, its length (and whether it
// was defined by hand), a rename button, its opening words, and the split and merge buttons.
// Its texts keep to the start of the card, also in a right-to-left layout (where Text.AlignLeft
// is mirrored).
FocusScope {
    id: root

    property int number
    property string chapterTitle
    property int characters
    property bool definedByHand
    property string opening
    property bool canMerge

    signal renameRequested()
    signal splitRequested()
    signal mergeRequested()

    objectName: "chapterCard"
    implicitHeight: card.implicitHeight

    AppCard {
        id: card
        width: parent.width

        ColumnLayout {
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 2
                    implicitWidth: 32
                    implicitHeight: 32
                    radius: 16
                    color: Theme.palette.brandSoft

                    AppText {
                        anchors.centerIn: parent
                        text: root.number
                        textStyle: Theme.typography.labelLarge
                        color: Theme.palette.brand
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    AppText {
                        objectName: "chapterTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: root.chapterTitle
                        textStyle: Theme.typography.titleMedium
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }

                    AppText {
                        objectName: "chapterLength"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: Format.count(root.characters) + " caractères" + (root.definedByHand ? " · défini par vous" : "")
                        textStyle: Theme.typography.bodySmall
                        color: Theme.palette.textSecondary
                        wrapMode: Text.Wrap
                    }
                }

                AppIconButton {
                    objectName: "renameButton"
                    Layout.alignment: Qt.AlignTop
                    iconName: "edit"
                    tooltip: "Renommer"
                    onClicked: root.renameRequested()
                }
            }

            AppText {
                objectName: "chapterExcerpt"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: text !== ""
                text: root.opening
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
                font.italic: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Flow {
                Layout.fillWidth: true
                spacing: 4

                AppTextButton {
                    objectName: "splitButton"
                    text: "Couper en deux"
                    onClicked: root.splitRequested()
                }

                AppTextButton {
                    objectName: "mergeButton"
                    text: "Fusionner au précédent"
                    enabled: root.canMerge
                    onClicked: root.mergeRequested()
                }
            }
        }
    }
}
