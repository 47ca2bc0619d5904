import QtQuick
import QtQuick.Layouts
import Lirafon

// The imported shelf of an empty library: what the library is for, the add button and the
// accepted formats, each with its description as tooltip.
Flickable {
    id: view

    signal addRequested()

    objectName: "emptyLibrary"
    clip: true
    contentWidth: width
    contentHeight: Math.max(height, entrance.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds

    FadeSlideIn {
        id: entrance
        x: (view.width - width) / 2
        y: (view.contentHeight - height) / 2
        width: Math.min(implicitWidth, view.width - 48)

        ColumnLayout {
            spacing: 0

            StateGlyph {
                Layout.alignment: Qt.AlignHCenter
                icon: "menu_book"
            }

            AppText {
                objectName: "emptyTitle"
                Layout.fillWidth: true
                Layout.topMargin: 20
                text: Strings.tr("library.empty.title")
                textStyle: Theme.typography.headlineSmall
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            AppText {
                Layout.fillWidth: true
                Layout.maximumWidth: 380
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                text: Strings.tr("library.empty.body")
                textStyle: Theme.typography.bodyMedium
                color: Theme.palette.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            PrimaryButton {
                objectName: "emptyAddButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
                text: Strings.tr("library.add")
                iconName: "add"
                onClicked: view.addRequested()
            }

            AppText {
                objectName: "formatsCaption"
                Layout.fillWidth: true
                Layout.topMargin: 24
                text: Strings.tr("library.formats")
                textStyle: Theme.typography.labelSmall
                color: Theme.palette.textMuted
                horizontalAlignment: Text.AlignHCenter
            }

            WrapRow {
                id: formats
                Layout.fillWidth: true
                Layout.maximumWidth: 420
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                spacing: 8
                runSpacing: 8
                items: chips.count === LibraryLabels.formats.length
                       ? Array.from({ length: chips.count }, (_, i) => chips.itemAt(i)) : []

                Repeater {
                    id: chips
                    model: LibraryLabels.formats

                    // Shown, not chosen: a compact chip whose description is its tooltip.
                    ChoiceChip {
                        required property var modelData
                        objectName: "formatChip"
                        implicitHeight: 32
                        topPadding: 4
                        bottomPadding: 4
                        focusPolicy: Qt.NoFocus
                        text: modelData.code
                        tooltip: modelData.description
                    }
                }
            }
        }
    }
}
