import QtQuick
import QtQuick.Layouts
import Lirafon

// Records a take of the chosen passage: the level meter and the clock while recording, the
// discard and record buttons, then the last take with its review.
ColumnLayout {
    id: panel

    property SpeakController speak
    // The player (a PlayerController), for listening to the passage first; none without one.
    property var player: null
    readonly property bool recording: speak.stageName === "recording"
    readonly property bool saving: speak.stageName === "saving"

    spacing: 16

    PassageListening {
        id: listening
        speak: panel.speak
        player: panel.player
    }

    AppText {
        objectName: "choosePassage"
        visible: !panel.speak.hasPassage
        Layout.fillWidth: true
        text: Strings.tr("speak.choosePassage")
        color: Theme.palette.textMuted
        wrapMode: Text.Wrap
    }

    ColumnLayout {
        visible: panel.speak.hasPassage
        Layout.fillWidth: true
        spacing: 16

        SecondaryButton {
            objectName: "listenFirstButton"
            visible: panel.speak.exercise === "repeatAfter" && !panel.recording
            expanded: true
            text: listening.listening ? Strings.tr("speak.stopListening") : Strings.tr("speak.listenFirst")
            iconName: listening.listening ? "stop" : "volume_up"
            onClicked: listening.toggle()
        }

        LevelMeter {
            objectName: "levelMeter"
            visible: panel.recording
            Layout.alignment: Qt.AlignHCenter
            level: panel.speak.level
        }

        AppText {
            objectName: "recordingState"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: panel.recording ? Format.clock(panel.speak.elapsedSeconds * 1000) : Strings.tr("speak.readyToRecord")
            textStyle: panel.recording ? Theme.typography.headlineMedium : Theme.typography.bodyMedium
            color: panel.recording ? Theme.palette.danger : Theme.palette.textSecondary
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 24

            AppIconButton {
                id: discardButton
                objectName: "discardButton"
                visible: panel.recording
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 52
                implicitHeight: 52
                iconName: "close"
                iconColor: Theme.palette.text
                tooltip: Strings.tr("speak.discard")
                onClicked: panel.speak.cancelRecording()

                background: Rectangle {
                    radius: width / 2
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.palette.border

                    PressOverlay {
                        anchors.fill: parent
                        radius: parent.radius
                        control: discardButton
                    }
                }
            }

            RecordButton {
                objectName: "recordButton"
                recording: panel.recording
                // A start while the take is saved would lose that take's row.
                enabled: !panel.saving
                onClicked: {
                    if (panel.recording)
                        panel.speak.stopRecording()
                    else
                        panel.speak.startRecording()
                }
            }
        }

        ColumnLayout {
            objectName: "lastTake"
            visible: panel.speak.hasLastTake
            Layout.fillWidth: true
            spacing: 8

            SectionLabel {
                caption: Strings.tr("speak.yourTake")
                horizontalAlignment: Text.AlignLeft
                bottomPadding: 4
            }

            RecordingTile {
                objectName: "lastTakeTile"
                Layout.fillWidth: true
                take: panel.speak.lastTake
                speak: panel.speak
                swipeable: false
            }

            TakeReview {
                objectName: "lastTakeReview"
                Layout.fillWidth: true
                take: panel.speak.lastTake
                points: panel.speak.lastReview
            }
        }
    }
}
