import QtQuick
import QtQuick.Layouts
import Lirafon

// How the text is set and shown: size, spacing, typeface, column width, the application's theme,
// justification, following the voice and keeping the screen awake. Every change applies at once
// and is stored; "Réinitialiser" brings back the reading defaults and leaves the theme.
AppSheet {
    id: sheet

    readonly property var settings: Reader.settings

    objectName: "comfortSheet"
    title: "Confort de lecture"
    padded: true
    scrollable: true
    trailing: AppTextButton {
        objectName: "resetComfort"
        text: "Réinitialiser"
        onClicked: Reader.resetSettings()
    }

    property FocusInView focusInView: FocusInView {
        flickable: sheet.bodyFlickable
        content: content
    }

    ColumnLayout {
        id: content
        spacing: 20

        ReadingSample {
            Layout.fillWidth: true
        }

        ComfortSlider {
            objectName: "textScaleSlider"
            Layout.fillWidth: true
            caption: "Taille du texte"
            from: 0.8
            to: 2.0
            value: sheet.settings.textScale
            valueLabel: ReaderViews.textScaleLabel(value)
            onMoved: value => Reader.changeSettings({ textScale: value })
        }

        ComfortSlider {
            objectName: "lineHeightSlider"
            Layout.fillWidth: true
            caption: "Interligne"
            from: 1.2
            to: 2.2
            value: sheet.settings.lineHeight
            valueLabel: ReaderViews.lineHeightLabel(value)
            onMoved: value => Reader.changeSettings({ lineHeight: value })
        }

        ChipRow {
            objectName: "typefaceChips"
            Layout.fillWidth: true
            caption: "Police"
            current: sheet.settings.typeface
            options: [
                { value: "system", label: ReaderViews.typefaceLabel("system") },
                { value: "serif", label: ReaderViews.typefaceLabel("serif") },
                { value: "monospace", label: ReaderViews.typefaceLabel("monospace") }
            ]
            onChosen: value => Reader.changeSettings({ typeface: value })
        }

        ChipRow {
            objectName: "widthChips"
            Layout.fillWidth: true
            caption: "Largeur de colonne"
            current: sheet.settings.width
            options: [
                { value: "narrow", label: ReaderViews.widthLabel("narrow") },
                { value: "medium", label: ReaderViews.widthLabel("medium") },
                { value: "wide", label: ReaderViews.widthLabel("wide") }
            ]
            onChosen: value => Reader.changeSettings({ width: value })
        }

        ChipRow {
            objectName: "themeChips"
            Layout.fillWidth: true
            caption: "Thème"
            current: Appearance.mode
            options: [
                { value: "system", label: Strings.tr("settings.themeSystem") },
                { value: "light", label: Strings.tr("settings.themeLight") },
                { value: "dark", label: Strings.tr("settings.themeDark") },
                { value: "sepia", label: Strings.tr("settings.themeSepia") }
            ]
            onChosen: value => Appearance.setModeByName(value)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            SwitchRow {
                objectName: "justifySwitch"
                Layout.fillWidth: true
                text: "Texte justifié"
                hint: "Aligne les deux bords ; peut creuser des blancs sur une colonne étroite"
                checked: sheet.settings.justify
                onToggled: Reader.changeSettings({ justify: checked })
            }

            SwitchRow {
                objectName: "followSwitch"
                Layout.fillWidth: true
                text: "Suivre la lecture"
                hint: "Fait défiler le texte au rythme de la voix"
                checked: sheet.settings.followSpeech
                onToggled: Reader.changeSettings({ followSpeech: checked })
            }

            SwitchRow {
                objectName: "keepAwakeSwitch"
                Layout.fillWidth: true
                text: "Garder l’écran allumé"
                hint: "Empêche la mise en veille tant qu’un document est ouvert"
                checked: sheet.settings.keepScreenOn
                onToggled: Reader.changeSettings({ keepScreenOn: checked })
            }
        }
    }
}
