import QtQuick
import QtQuick.Layouts
import Lirafon

// The document to continue, on the brand gradient: what the player is doing with it, its title
// and author, and how far it was read (live while the player holds it). A tap opens it.
PressableScale {
    id: root

    // The document as the library's rows give it.
    required property var document
    readonly property bool loaded: Player.hasDocument && Player.documentId === document.documentId
    readonly property bool playing: loaded && Player.status === "playing"
    readonly property real progress: loaded ? Player.progress : document.progress

    objectName: "continueCard"
    interactive: true
    pressedScale: 0.98
    radius: 20
    semanticsLabel: "Continuer " + document.title
    onClicked: LibraryActions.openDocument(root, document.documentId)

    child: Item {
        implicitWidth: column.implicitWidth + 32
        implicitHeight: column.implicitHeight + 32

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
            id: column

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                AppIcon {
                    name: root.playing ? "equalizer" : "play_circle"
                    filled: !root.playing
                    size: 20
                    color: Theme.palette.onBrand
                }

                AppText {
                    objectName: "continueState"
                    Layout.fillWidth: true
                    text: root.playing ? Strings.tr("player.state.playing") : Strings.tr("home.continue")
                    textStyle: Theme.typography.labelLarge
                    color: Theme.palette.onBrand
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }

            AppText {
                objectName: "continueTitle"
                Layout.fillWidth: true
                Layout.topMargin: 10
                text: root.document.title
                textStyle: Theme.typography.headlineSmall
                color: Theme.palette.onBrand
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            AppText {
                Layout.fillWidth: true
                Layout.topMargin: 2
                visible: root.document.author !== ""
                text: root.document.author
                textStyle: Theme.typography.bodyMedium
                color: Theme.palette.onBrand
                opacity: 0.85
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 14
                implicitHeight: 6
                radius: 3
                color: Qt.rgba(Theme.palette.onBrand.r, Theme.palette.onBrand.g, Theme.palette.onBrand.b, 0.25)

                Rectangle {
                    objectName: "continueProgress"
                    width: parent.width * Math.max(0, Math.min(1, root.progress))
                    height: parent.height
                    radius: 3
                    color: Theme.palette.onBrand
                }
            }

            AppText {
                objectName: "continueProgressText"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: root.progress > 0 ? Strings.tr("home.percentRead", { percent: Math.round(root.progress * 100) })
                                        : Strings.tr("home.notStarted")
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.onBrand
            }
        }
    }
}
