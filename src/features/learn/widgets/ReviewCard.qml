import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// What waits to be reviewed, with the button that starts a quiz. Without any saved word, an
// invitation to gather some, without a button.
Item {
    id: root

    // The due count is a query, run again at each change and whenever the screen shows.
    readonly property int due: Learn.dueCount
    readonly property string titleKey: due > 0 ? "learn.dueNow" : "learn.upToDate"
    readonly property string buttonKey: due > 0 ? "learn.review" : "learn.reviewAnyway"

    signal review()

    implicitWidth: Learn.hasWords ? waiting.implicitWidth : invitation.implicitWidth
    implicitHeight: Learn.hasWords ? waiting.implicitHeight : invitation.implicitHeight

    Rectangle {
        id: invitation
        objectName: "vocabularyInvitation"
        anchors.fill: parent
        visible: !Learn.hasWords
        implicitHeight: invitationRow.implicitHeight + 40
        radius: 20
        color: Theme.palette.sunken

        RowLayout {
            id: invitationRow
            anchors.fill: parent
            anchors.margins: 20
            spacing: 14

            AppIcon {
                Layout.alignment: Qt.AlignTop
                name: "translate"
                size: 24
                color: Theme.palette.brand
            }

            AppText {
                Layout.fillWidth: true
                text: Strings.tr("learn.vocabEmpty")
                textStyle: Theme.typography.bodyMedium
                wrapMode: Text.Wrap
            }
        }
    }

    Item {
        id: waiting
        objectName: "reviewCard"
        anchors.fill: parent
        visible: Learn.hasWords
        implicitHeight: waitingColumn.implicitHeight + 40

        AppShadow {
            anchors.fill: parent
            shadows: Theme.glow(Theme.palette.brand)
            radius: 20
        }

        BrandGradient {
            anchors.fill: parent
            radius: 20
        }

        ColumnLayout {
            id: waitingColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 20
            spacing: 6

            AppText {
                objectName: "reviewTitle"
                Layout.fillWidth: true
                text: Strings.tr(root.titleKey)
                textStyle: Theme.typography.titleLarge
                color: Theme.palette.onBrand
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "reviewLine"
                Layout.fillWidth: true
                text: root.due > 0 ? Strings.plural("learn.wordsWaiting", root.due) : Strings.tr("learn.noneToday")
                textStyle: Theme.typography.bodyMedium
                color: Theme.palette.onBrand
                wrapMode: Text.Wrap
            }

            // On the brand gradient the button is the reverse: on-brand fill, brand content.
            T.AbstractButton {
                id: reviewButton
                objectName: "reviewButton"
                Layout.fillWidth: true
                Layout.topMargin: 12
                implicitHeight: 54
                hoverEnabled: true
                text: Strings.tr(root.buttonKey)
                onClicked: root.review()

                background: Rectangle {
                    radius: 16
                    color: Theme.palette.onBrand
                    border.width: reviewButton.visualFocus ? 2 : 0
                    border.color: Theme.palette.brandAccent

                    PressOverlay {
                        showsFocus: false
                        anchors.fill: parent
                        radius: parent.radius
                        control: reviewButton
                        color: Theme.palette.brand
                    }
                }

                contentItem: ButtonContent {
                    text: reviewButton.text
                    iconName: "quiz"
                    color: Theme.palette.brand
                }
            }
        }
    }
}
