import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The speaking practice tab: what to work on and which exercise, the passage, the recording
// panel and the stored takes.
Rectangle {
    id: screen

    property var route
    property SpeakController speak: Speak
    // Its document gives the passages; read, never moved (only listening first plays it).
    property var player: Player
    readonly property bool recording: speak.stageName === "recording"

    // The dialog names every stored take, which is what deleting all of them removes; a single
    // take is asked about in the singular.
    function confirmDeleteAll() {
        const speak = screen.speak
        const count = speak.storedCount
        const title = count === 1 ? Strings.tr("speak.deleteOneTitle") : Strings.tr("speak.deleteAllTitle", { count: count })
        const body = count === 1 ? Strings.tr("speak.deleteOneBody") : Strings.tr("speak.deleteAllBody")
        Overlays.confirm(screen, title, body, Strings.tr("speak.deleteAll")).then(confirmed => {
            if (confirmed)
                speak.deleteAll()
        })
    }

    objectName: "speakScreen"
    color: Theme.palette.background

    PassageSources {
        id: sources
        speak: screen.speak
        player: screen.player
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: "S’exprimer"
        }

        Flickable {
            id: page
            objectName: "speakPage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight + 16 + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: AppScrollBar {}

            FocusInView {
                flickable: page
                content: column
            }

            ColumnLayout {
                id: column
                readonly property real sidePadding: Theme.pageHorizontal(page.width)

                x: sidePadding
                y: 16
                width: page.width - 2 * sidePadding
                spacing: 0

                InlineNotice {
                    objectName: "failureNotice"
                    visible: screen.speak.hasFailure
                    Layout.fillWidth: true
                    Layout.bottomMargin: 16
                    title: screen.speak.failure.title
                    message: screen.speak.failure.hasDetail ? screen.speak.failure.detail : undefined
                    dismissAction: () => screen.speak.dismissFailure()
                }

                // Labels and notes keep to the start of the layout, also when their text is
                // French under a right-to-left language.
                SectionLabel {
                    caption: Strings.tr("speak.working")
                    horizontalAlignment: Text.AlignLeft
                }

                Flow {
                    objectName: "focusChips"
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: screen.speak.focuses

                        ChoiceChip {
                            required property var modelData
                            objectName: "focus_" + modelData.name
                            text: modelData.title
                            selected: screen.speak.focus === modelData.name
                            enabled: !screen.recording
                            onClicked: screen.speak.chooseFocus(modelData.name)
                        }
                    }
                }

                AppText {
                    objectName: "focusGoal"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    Layout.topMargin: 8
                    text: screen.speak.focusGoal
                    textStyle: Theme.typography.bodySmall
                    color: Theme.palette.textMuted
                    wrapMode: Text.Wrap
                }

                SectionLabel {
                    Layout.topMargin: 20
                    caption: "EXERCICE"
                    horizontalAlignment: Text.AlignLeft
                }

                Flow {
                    objectName: "exerciseChips"
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: screen.speak.exercises

                        ChoiceChip {
                            required property var modelData
                            objectName: "exercise_" + modelData.name
                            text: modelData.title
                            selected: screen.speak.exercise === modelData.name
                            enabled: !screen.recording
                            onClicked: screen.speak.chooseExercise(modelData.name)
                        }
                    }
                }

                AppText {
                    objectName: "focusTip"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    Layout.topMargin: 8
                    text: screen.speak.focusTip
                    textStyle: Theme.typography.bodySmall
                    color: Theme.palette.textMuted
                    wrapMode: Text.Wrap
                }

                PassagePicker {
                    objectName: "passagePicker"
                    Layout.topMargin: 20
                    speak: screen.speak
                    sources: sources
                }

                RecordingPanel {
                    objectName: "recordingPanel"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    speak: screen.speak
                    player: screen.player
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 28
                    Layout.bottomMargin: 8
                    Layout.minimumHeight: 40
                    spacing: 8

                    AppText {
                        text: Strings.tr("speak.recordings")
                        textStyle: Theme.typography.labelSmall
                        color: Theme.palette.textMuted
                    }

                    AppText {
                        objectName: "recordingsSummary"
                        visible: screen.speak.listedCount > 0
                        Layout.fillWidth: true
                        text: Format.count(screen.speak.listedCount) + " · " + Format.readingTime(screen.speak.listedDurationMs)
                        textStyle: Theme.typography.labelMedium
                        color: Theme.palette.textSecondary
                        elide: Text.ElideRight
                    }

                    Item {
                        visible: screen.speak.listedCount === 0
                        Layout.fillWidth: true
                    }

                    AppIconButton {
                        objectName: "deleteAllButton"
                        visible: screen.speak.listedCount > 0
                        iconName: "delete_sweep"
                        tooltip: Strings.tr("speak.deleteAll")
                        onClicked: screen.confirmDeleteAll()
                    }
                }

                RecordingList {
                    objectName: "recordingList"
                    Layout.fillWidth: true
                    speak: screen.speak
                }
            }
        }
    }
}
