import QtQuick
import QtQuick.Layouts
import Lirafon

// The bar of the mini player, built while the mini player shows: progress, title, state and
// play or pause; a tap elsewhere on it opens the player.
Rectangle {
    objectName: "miniPlayerBar"
    color: Theme.palette.surface

    TapHandler {
        onTapped: Router.push("/player")
    }

    Rectangle {
        objectName: "miniProgress"
        width: parent.width
        height: 2
        color: Theme.palette.divider

        Rectangle {
            width: parent.width * Math.min(Math.max(Player.progress, 0), 1)
            height: parent.height
            color: Theme.palette.brand
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 12
            color: Theme.palette.brandSoft

            AppIcon {
                anchors.centerIn: parent
                name: LibraryLabels.formatIcon(Player.documentFormat)
                size: 22
                color: Theme.palette.brand
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                objectName: "miniTitle"
                Layout.fillWidth: true
                text: Player.title
                textStyle: Theme.typography.titleSmall
                color: Theme.palette.text
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            AppText {
                objectName: "miniStatus"
                Layout.fillWidth: true
                text: PlayerLabels.current.miniStatus(Player.status, Player.hasChapters, Player.currentChapterTitle)
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }

        AppIconButton {
            objectName: "miniPlayButton"
            readonly property bool playing: Player.status === "playing"
            enabled: Player.status !== "preparing"
            iconName: playing ? "pause" : "play_arrow"
            iconSize: 26
            iconColor: Theme.palette.brand
            tooltip: playing ? Strings.tr("player.pause") : Strings.tr("player.play")
            onClicked: Player.requestTogglePlayPause()
        }
    }
}
