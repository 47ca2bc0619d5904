import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import Lirafon

// The settings: the appearance, the voice and the interface language, the privacy and storage
// pages, the introduction again, and what this build is.
Rectangle {
    id: screen

    property var route

    objectName: "settingsScreen"
    color: Theme.palette.background

    SettingsActions {
        id: actions
    }

    // The voice tile opens the player's voice sheet.
    PlayerSheets {
        id: playerSheets
    }

    function goBack() {
        if (!Router.pop())
            Router.go("/home")
    }

    // The language sheet: the system's languages, then the nine; the current choice is disabled.
    function chooseLanguage() {
        const choices = SettingsViews.languageEntries(Appearance.languageCode)
        const entries = []
        for (let i = 0; i < choices.length; ++i) {
            const code = choices[i].code
            entries.push({
                icon: code === "" ? "mobile" : "translate",
                label: code === "" ? Strings.tr("settings.languageSystem") : choices[i].nativeName,
                enabled: choices[i].enabled,
                action: () => Appearance.setLanguageByCode(code)
            })
        }
        Overlays.actionList(screen, entries, Strings.tr("settings.language"), Strings.tr("settings.languageHint"))
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: Strings.tr("settings.title")
            leading: [
                AppIconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("action.back")
                    onClicked: screen.goBack()
                }
            ]
        }

        Flickable {
            id: scroller
            objectName: "settingsScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 8 + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: AppScrollBar {}

            FocusInView {
                flickable: scroller
                content: content
            }

            ColumnLayout {
                id: content

                readonly property real pad: Theme.pageHorizontal(scroller.width)

                width: Math.min(640, scroller.width - 2 * pad)
                x: (scroller.width - width) / 2
                y: 8
                spacing: 0

                SettingsSectionTitle {
                    caption: Strings.tr("settings.appearance")
                }

                AppearancePicker {
                    objectName: "appearancePicker"
                    Layout.fillWidth: true
                }

                SettingsSectionTitle {
                    Layout.topMargin: 24
                    caption: Strings.tr("settings.reading")
                }

                SettingsGroup {
                    SettingsTile {
                        objectName: "voiceTile"
                        iconName: "record_voice_over"
                        title: Strings.tr("settings.voiceSpeed")
                        subtitle: Strings.tr("settings.voiceSpeedSub")
                        interactive: true
                        onClicked: playerSheets.showVoiceSheet(screen)
                    }

                    SettingsTile {
                        objectName: "languageTile"
                        iconName: "translate"
                        title: Strings.tr("settings.language")
                        subtitle: Appearance.languageCode === "" ? Strings.tr("settings.languageSystem")
                                                                 : SettingsViews.nativeName(Appearance.languageCode)
                        interactive: true
                        onClicked: screen.chooseLanguage()
                    }
                }

                SettingsSectionTitle {
                    Layout.topMargin: 24
                    caption: Strings.tr("settings.data")
                }

                SettingsGroup {
                    SettingsTile {
                        objectName: "privacyTile"
                        iconName: "lock"
                        title: Strings.tr("settings.privacy")
                        subtitle: Strings.tr("settings.privacySub")
                        interactive: true
                        onClicked: Router.push("/settings/privacy")
                    }

                    SettingsTile {
                        objectName: "storageTile"
                        iconName: "sd_card"
                        title: Strings.tr("settings.storageLocal")
                        subtitle: Strings.tr("settings.storageSub")
                        interactive: true
                        onClicked: Router.push("/settings/storage")
                    }
                }

                SettingsSectionTitle {
                    Layout.topMargin: 24
                    caption: "Lirafon"
                }

                SettingsGroup {
                    SettingsTile {
                        objectName: "replayTile"
                        iconName: "slideshow"
                        title: Strings.tr("settings.replayIntro")
                        interactive: true
                        onClicked: actions.replayIntroduction()
                    }

                    SettingsTile {
                        objectName: "versionTile"
                        iconName: "info"
                        title: Strings.tr("settings.version")
                        trailing: SettingsViews.version
                    }

                    SettingsTile {
                        objectName: "makerTile"
                        visible: SettingsViews.maker !== "" || SettingsViews.makerAddress !== ""
                        iconName: "code"
                        title: Strings.tr("settings.developedBy")
                        subtitle: SettingsViews.maker
                        trailing: SettingsViews.makerAddress
                    }
                }

                AppText {
                    objectName: "footerTagline"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    horizontalAlignment: Text.AlignHCenter
                    text: "Lirafon · " + Strings.tr("app.tagline")
                    textStyle: Theme.typography.bodySmall
                    color: Theme.palette.textMuted
                    wrapMode: Text.Wrap
                }

                AppText {
                    objectName: "footerMaker"
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    visible: SettingsViews.makerAddress !== ""
                    horizontalAlignment: Text.AlignHCenter
                    text: Strings.tr("settings.developedByName", { name: SettingsViews.makerAddress })
                    textStyle: Theme.typography.bodySmall
                    color: Theme.palette.textMuted
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
