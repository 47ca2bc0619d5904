import QtQuick
import QtQuick.Layouts
import Lirafon

// "/coller": a text to listen to, pasted or typed, with an optional title. Importing stores it
// and the player takes this screen's place.
Rectangle {
    id: screen

    property var route

    function pasteFromClipboard() {
        const addition = pasteState.clipboardAddition(screen)
        if (addition === "")
            return
        bodyField.area.insert(bodyField.area.length, addition)
        bodyField.area.cursorPosition = bodyField.area.length
    }

    objectName: "pasteTextScreen"
    color: Theme.palette.background

    PasteTextState {
        id: pasteState
        routeKey: screen.route ? screen.route.key : 0
        title: titleField.text
        body: bodyField.text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: Strings.tr("home.pasteText")
            leading: [
                AppIconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("action.back")
                    onClicked: Router.pop()
                }
            ]
            actions: [
                AppIconButton {
                    objectName: "pasteButton"
                    enabled: !pasteState.importing
                    iconName: "content_paste"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("library.paste.fromClipboard")
                    onClicked: screen.pasteFromClipboard()
                }
            ]
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            spacing: 12

            AppText {
                text: Strings.tr("library.doc.titleField")
                textStyle: Theme.typography.labelMedium
                color: Theme.palette.textSecondary
                Layout.bottomMargin: -8
            }

            AppTextField {
                id: titleField
                objectName: "pasteTitleField"
                Layout.fillWidth: true
                placeholderText: Strings.tr("library.paste.titleHint")
            }

            AppTextArea {
                id: bodyField
                objectName: "pasteBodyField"
                Layout.fillWidth: true
                Layout.fillHeight: true
                lines: 4
                placeholderText: Strings.tr("library.paste.bodyHint") + "\n\n" + Strings.tr("library.paste.bodyHintSub")
                // Once the page is in the window: the text is typed right away.
                Component.onCompleted: Qt.callLater(() => bodyField.area.forceActiveFocus())
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                AppText {
                    objectName: "wordCount"
                    Layout.fillWidth: true
                    text: pasteState.wordCount !== 0 ? Strings.plural("library.paste.words", pasteState.wordCount,
                                                                      { count: Format.count(pasteState.wordCount) })
                                                     : Strings.tr("library.paste.nothing")
                    textStyle: Theme.typography.bodyMedium
                    color: Theme.palette.textMuted
                    wrapMode: Text.Wrap
                }

                PrimaryButton {
                    objectName: "importButton"
                    text: Strings.tr("action.import")
                    iconName: "check"
                    enabled: pasteState.canImport
                    loading: pasteState.importing
                    onClicked: pasteState.startImport(screen)
                }
            }
        }
    }
}
