import QtQuick
import QtQuick.Layouts
import Lirafon

// One appearance to choose: a preview of its palettes, its name and a check mark when it is the
// current one.
AppCard {
    id: root

    // "system", "light", "dark" or "sepia".
    property string mode
    property bool selected: false
    readonly property string labelKey: mode === "light" ? "settings.themeLight"
                                     : mode === "dark" ? "settings.themeDark"
                                     : mode === "sepia" ? "settings.themeSepia"
                                     : "settings.themeSystem"
    readonly property string label: Strings.tr(labelKey)

    interactive: true
    cardPadding: 10
    borderColor: selected ? Theme.palette.brand : Theme.palette.border
    semanticsLabel: Strings.tr("settings.appearanceOf", { mode: label })
    Accessible.checkable: true
    Accessible.checked: selected

    ColumnLayout {
        spacing: 8

        // Light and dark side by side for the system's choice.
        Row {
            Layout.fillWidth: true
            Layout.preferredHeight: 64

            AppearanceSwatch {
                width: root.mode === "system" ? parent.width / 2 : parent.width
                height: parent.height
                swatchPalette: SettingsViews.paletteOf(root.mode === "system" ? "light" : root.mode)
                roundEnd: root.mode !== "system"
            }

            AppearanceSwatch {
                visible: root.mode === "system"
                width: parent.width / 2
                height: parent.height
                swatchPalette: SettingsViews.paletteOf("dark")
                roundStart: false
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            AppText {
                objectName: "appearanceLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: root.label
                textStyle: Theme.typography.labelLarge
                color: root.selected ? Theme.palette.brand : Theme.palette.text
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            AppIcon {
                name: "check"
                size: 16
                color: Theme.palette.brand
                opacity: root.selected ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: 180 }
                }
            }
        }
    }
}
