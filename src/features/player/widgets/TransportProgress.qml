import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lirafon

// How far the reading is. With an engine that reports words, a slider that seeks while dragged
// and the percentage with the time left; otherwise a thin line, by section or moving.
ColumnLayout {
    id: progress

    readonly property int percent: Math.round(Player.progress * 100)

    spacing: 4

    AppSlider {
        id: seeker
        objectName: "progressSlider"
        Layout.fillWidth: true
        // Dragging leaves the focus where it was, so the arrows go on stepping by sentence.
        focusPolicy: Qt.TabFocus
        visible: Player.hasWordProgress
        enabled: Player.hasDocument && Player.textLength > 0
        from: 0
        to: 1
        valueLabel: PlayerLabels.current.percentLabel(value)
        accessibleName: Strings.tr("player.percent", { percent: progress.percent })
        onUserMoved: value => Player.requestSeek(Math.round(value * Player.textLength))

        Binding on value {
            when: !seeker.pressed
            value: Math.min(Math.max(Player.progress, 0), 1)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: Player.hasWordProgress

        AppText {
            objectName: "progressPercent"
            text: PlayerLabels.current.percentLabel(Player.progress)
            textStyle: Theme.typography.labelMedium
            color: Theme.palette.textMuted
        }
        Item {
            Layout.fillWidth: true
        }
        AppText {
            objectName: "progressRemaining"
            text: PlayerLabels.current.remainingLabel(Player.estimatedRemainingMs)
            textStyle: Theme.typography.labelMedium
            color: Theme.palette.textMuted
        }
    }

    // Without word progress: the line, by section from two chunks on, else moving.
    Item {
        id: line
        objectName: "progressLine"
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: !Player.hasWordProgress
        implicitHeight: 4
        clip: true

        readonly property bool indeterminate: Player.chunkCount < 2

        onIndeterminateChanged: if (!indeterminate) fill.x = 0

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: Theme.palette.sunken
        }

        Rectangle {
            id: fill
            height: parent.height
            radius: 2
            color: Theme.palette.brand
            width: line.indeterminate ? line.width * 0.3 : line.width * Math.min(Math.max(Player.progress, 0), 1)

            SequentialAnimation on x {
                running: line.indeterminate && line.visible
                loops: Animation.Infinite
                NumberAnimation { from: -fill.width; to: line.width; duration: 1400; easing.type: Easing.InOutCubic }
            }
        }
    }

    AppText {
        objectName: "progressCaption"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: !Player.hasWordProgress
        text: Player.chunkCount >= 2 ? Strings.tr("player.progress.section") : Strings.tr("player.progress.playing")
        textStyle: Theme.typography.labelMedium
        color: Theme.palette.textMuted
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
