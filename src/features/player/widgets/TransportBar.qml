import QtQuick
import QtQuick.Layouts
import Lirafon

// The foot of the player screen: the progress, the transport controls around the play button,
// then speed, language and sleep timer.
Item {
    id: bar

    // Opens the voice sheet.
    signal voiceRequested()
    signal sleepRequested()

    implicitHeight: column.implicitHeight + 24

    AppShadow {
        anchors.fill: panel
        shadows: Theme.raised(Theme.palette.shadow, Theme.dark)
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        color: Theme.palette.surface

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.palette.border
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 12
        spacing: 10

        // Playback runs left to right in every language, as media controls do.
        TransportProgress {
            Layout.fillWidth: true
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
        }

        TransportControls {
            Layout.alignment: Qt.AlignHCenter
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            // Room for the five controls on a narrow window.
            spacing: column.width < 360 ? 4 : 14
        }

        TransportSecondaryRow {
            Layout.fillWidth: true
            onVoiceRequested: bar.voiceRequested()
            onSleepRequested: bar.sleepRequested()
        }
    }
}
