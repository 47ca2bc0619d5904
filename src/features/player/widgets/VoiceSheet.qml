import QtQuick
import QtQuick.Layouts
import Lirafon

// How the document is spoken: speed, pitch, volume, the breath between sentences, sentence by
// sentence, the language and the voice. Every change goes to the player at once; the sheet keeps
// nothing of its own and shows the settings in force.
AppSheet {
    id: sheet

    readonly property var presets: [
        { rate: 0.75, label: "player.rate.slow" },
        { rate: 1.0, label: "player.rate.normal" },
        { rate: 1.5, label: "player.rate.fast" }
    ]

    function change(settings) {
        Player.requestSettings(settings)
    }

    objectName: "voiceSheet"
    title: Strings.tr("player.voiceSheet.title")
    subtitle: Strings.tr("player.voiceSheet.sub")

    ColumnLayout {
        spacing: 0

        SectionLabel {
            caption: Strings.tr("player.voiceSheet.speed")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: sheet.presets

                RatePreset {
                    required property var modelData
                    objectName: "ratePreset"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: Strings.tr(modelData.label)
                    selected: Math.abs(Player.rate - modelData.rate) < 0.01
                    onClicked: sheet.change({ rate: modelData.rate })
                }
            }
        }

        SettingSlider {
            objectName: "rateSlider"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 12
            from: 0.5
            to: 2.0
            stepSize: 0.125
            value: Player.rate
            valueLabel: PlayerLabels.current.rateLabel(value)
            accessibleName: Strings.tr("player.voiceSheet.speedSemantics")
            lessIcon: "slow_motion_video"
            moreIcon: "fast_forward"
            onUserMoved: value => sheet.change({ rate: value })
        }

        SectionLabel {
            caption: Strings.tr("player.voiceSheet.pitch")
        }

        SettingSlider {
            objectName: "pitchSlider"
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            from: 0.5
            to: 1.5
            stepSize: 0.1
            value: Player.pitch
            valueLabel: PlayerLabels.current.pitchLabel(value)
            accessibleName: Strings.tr("player.voiceSheet.pitchSemantics")
            lessIcon: "arrow_downward"
            moreIcon: "arrow_upward"
            onUserMoved: value => sheet.change({ pitch: value })
        }

        SectionLabel {
            caption: Strings.tr("player.voiceSheet.volume")
        }

        SettingSlider {
            objectName: "volumeSlider"
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            from: 0
            to: 1
            stepSize: 0.1
            value: Player.volume
            valueLabel: PlayerLabels.current.volumeLabel(value)
            accessibleName: Strings.tr("player.voiceSheet.volumeSemantics")
            lessIcon: "volume_mute"
            moreIcon: "volume_up"
            onUserMoved: value => sheet.change({ volume: value })
        }

        SectionLabel {
            caption: Strings.tr("player.rhythm")
        }

        AppSlider {
            objectName: "breathSlider"
            Layout.fillWidth: true
            from: 0
            to: 1500
            stepSize: 250
            value: Math.min(Math.max(Player.sentencePauseMs, 0), 1500)
            valueLabel: PlayerLabels.current.breathLabel(value)
            accessibleName: Strings.tr("player.breath")
            onUserMoved: value => sheet.change({ sentencePauseMs: Math.round(value) })
        }

        AppText {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            text: Strings.tr("player.breathHint")
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }

        SwitchRow {
            objectName: "sentenceMode"
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            text: Strings.tr("player.sentenceMode")
            hint: Strings.tr("player.sentenceModeHint")
            checked: Player.sentenceBySentence
            onToggled: sheet.change({ sentenceBySentence: checked })
        }

        SectionLabel {
            caption: Strings.tr("settings.language")
        }

        AppText {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            text: Strings.tr("player.voiceSheet.languageHint")
            textStyle: Theme.typography.bodySmall
            color: Theme.palette.textMuted
            wrapMode: Text.Wrap
        }

        AppNotice {
            objectName: "noLanguages"
            Layout.fillWidth: true
            visible: languages.count === 0
            message: Strings.tr("player.voiceSheet.noLanguages")
        }

        Flow {
            Layout.fillWidth: true
            visible: languages.count > 0
            spacing: 8

            Repeater {
                id: languages
                model: Player.languageOptions

                ChoiceChip {
                    required property string code
                    required property string detailedLabel
                    required property string flag
                    objectName: "languageChip"
                    width: Math.min(implicitWidth, parent.width)
                    showCheckmark: true
                    text: flag !== "" ? flag + "  " + detailedLabel : detailedLabel
                    selected: code === Player.languageCode
                    onClicked: sheet.change({ languageCode: code, voiceName: "" })
                }
            }
        }

        SectionLabel {
            Layout.topMargin: 16
            visible: voices.count > 0
            caption: Strings.tr("player.voiceSheet.voices")
        }

        Flow {
            Layout.fillWidth: true
            visible: voices.count > 0
            spacing: 8

            Repeater {
                id: voices
                model: Player.voiceOptions

                ChoiceChip {
                    required property string name
                    required property string label
                    // Holds the locale, a name every item already has.
                    required property var model
                    objectName: "voiceChip"
                    width: Math.min(implicitWidth, parent.width)
                    showCheckmark: true
                    text: label
                    selected: name === Player.voiceName
                    onClicked: sheet.change({ voiceName: name, languageCode: model.locale })
                }
            }
        }
    }
}
