import QtQuick
import Lirafon

// The big round play button: the brand gradient with its glow while it can be pressed, a ring
// while the engine is being made ready, pause while reading.
PressableScale {
    id: root

    readonly property bool preparing: Player.status === "preparing"
    readonly property bool playing: Player.status === "playing"
    readonly property string shows: preparing ? "ring" : playing ? "pause" : "play"

    objectName: "playButton"
    interactive: true
    enabled: Player.hasDocument && !preparing
    pressedScale: 0.96
    semanticsLabel: playing ? Strings.tr("player.pause") : Strings.tr("player.playAloud")
    implicitWidth: 72
    implicitHeight: 72
    radius: width / 2
    hoverEnabled: true
    Accessible.role: Accessible.Button
    onClicked: Player.requestTogglePlayPause()

    child: Item {
        AppShadow {
            anchors.fill: parent
            radius: width / 2
            visible: root.enabled
            shadows: Theme.glow(Theme.palette.brand)
        }

        BrandGradient {
            anchors.fill: parent
            radius: width / 2
            visible: root.enabled
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            visible: !root.enabled
            color: Theme.palette.sunken
        }

        // The wash over the gradient, in its content colour; the ring is the button's own.
        PressOverlay {
            showsFocus: false
            anchors.fill: parent
            radius: width / 2
            control: root
            color: Theme.palette.onBrand
        }

        SmoothSwitcher {
            anchors.centerIn: parent
            width: 36
            height: 36
            alignment: Qt.AlignCenter
            key: root.shows
            sourceComponent: contentComponent
        }

        // What one state shows; an outgoing one keeps its state while it fades.
        Component {
            id: contentComponent

            Item {
                id: content
                property string shows

                implicitWidth: 36
                implicitHeight: 36
                Component.onCompleted: shows = root.shows

                ProgressRing {
                    objectName: "playButtonRing"
                    anchors.centerIn: parent
                    visible: content.shows === "ring"
                    size: 26
                    stroke: 3
                    color: Theme.palette.onBrand
                }

                AppIcon {
                    objectName: "playButtonIcon"
                    anchors.centerIn: parent
                    visible: content.shows !== "ring"
                    name: content.shows === "pause" ? "pause" : "play_arrow"
                    filled: true
                    size: 34
                    color: root.enabled ? Theme.palette.onBrand : Theme.palette.textMuted
                }
            }
        }

        LazyToolTip {
            control: parent
            text: root.semanticsLabel
            shown: root.hovered
        }
    }
}
