import QtQuick
import QtQuick.Layouts
import Lirafon

// The passage card: where a passage can come from, or the chosen one (hidden for the exercise
// from memory), with "Changer" to choose again.
AppCard {
    id: picker

    property SpeakController speak
    property PassageSources sources
    readonly property bool recording: speak.stageName === "recording"
    readonly property bool hidden: speak.exercise === "fromMemory"

    // The prompt gives the text as typed; the sources trim it and ignore a blank one.
    function askOwnText() {
        const sources = picker.sources
        Overlays.prompt(picker, {
            title: Strings.tr("speak.yourText"),
            message: Strings.tr("speak.writeMyTextSub"),
            hint: Strings.tr("speak.yourTextHint"),
            maxLines: 4,
            confirmLabel: "Utiliser"
        }).then(text => {
            if (typeof text === "string")
                sources.useOwnText(text)
        })
    }

    Layout.fillWidth: true
    cardPadding: 16

    ColumnLayout {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumHeight: 44

            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: "PASSAGE"
                textStyle: Theme.typography.labelSmall
                color: Theme.palette.textMuted
            }

            AppTextButton {
                objectName: "changeButton"
                visible: picker.speak.hasPassage && !picker.recording
                text: "Changer"
                onClicked: picker.speak.clearPassage()
            }
        }

        // No passage and no document: the library or an own text.
        ColumnLayout {
            objectName: "noDocument"
            visible: !picker.speak.hasPassage && !picker.sources.hasDocument
            Layout.fillWidth: true
            spacing: 8

            AppText {
                Layout.fillWidth: true
                text: Strings.tr("speak.noDocument")
                wrapMode: Text.Wrap
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8

                AppTextButton {
                    id: libraryButton
                    objectName: "libraryButton"
                    text: Strings.tr("speak.myLibrary")
                    onClicked: Router.go("/library")
                    contentItem: ButtonContent {
                        text: libraryButton.text
                        iconName: "menu_book"
                        iconSize: 19
                        gap: 8
                        color: libraryButton.color
                    }
                }

                AppTextButton {
                    id: writeButton
                    objectName: "writeButton"
                    text: Strings.tr("speak.writeText")
                    onClicked: picker.askOwnText()
                    contentItem: ButtonContent {
                        text: writeButton.text
                        iconName: "edit"
                        iconSize: 19
                        gap: 8
                        color: writeButton.color
                    }
                }
            }
        }

        // No passage, a document: its current paragraph and chapter, or an own text.
        ColumnLayout {
            objectName: "sources"
            visible: !picker.speak.hasPassage && picker.sources.hasDocument
            Layout.fillWidth: true
            spacing: 2

            PassageSourceRow {
                objectName: "paragraphSource"
                visible: picker.sources.hasParagraph
                Layout.fillWidth: true
                iconName: "notes"
                title: Strings.tr("speak.currentParagraph")
                subtitle: picker.sources.paragraphText
                onClicked: picker.sources.useParagraph()
            }

            PassageSourceRow {
                objectName: "chapterSource"
                visible: picker.sources.hasChapter
                Layout.fillWidth: true
                iconName: "bookmark"
                title: Strings.tr("speak.chapter", { title: picker.sources.chapterTitle })
                subtitle: Strings.tr("speak.aboutMinutes", { count: picker.sources.chapterMinutes })
                onClicked: picker.sources.useChapter()
            }

            PassageSourceRow {
                objectName: "ownTextSource"
                Layout.fillWidth: true
                iconName: "edit"
                title: Strings.tr("speak.writeMyText")
                subtitle: Strings.tr("speak.writeMyTextSub")
                onClicked: picker.askOwnText()
            }
        }

        // The passage, hidden for the exercise from memory.
        Rectangle {
            objectName: "hiddenPassage"
            visible: picker.speak.hasPassage && picker.hidden
            Layout.fillWidth: true
            implicitHeight: hiddenColumn.implicitHeight + 40
            radius: 16
            color: Theme.palette.sunken

            ColumnLayout {
                id: hiddenColumn
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 8

                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "visibility_off"
                    size: 28
                    color: Theme.palette.textMuted
                }

                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Strings.tr("speak.hiddenText")
                    wrapMode: Text.Wrap
                }
            }
        }

        ColumnLayout {
            objectName: "shownPassage"
            visible: picker.speak.hasPassage && !picker.hidden
            Layout.fillWidth: true
            spacing: 6

            AppText {
                objectName: "passageDocument"
                visible: picker.speak.passage.hasDocument
                Layout.fillWidth: true
                text: picker.speak.passage.documentTitle
                textStyle: Theme.typography.titleSmall
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Flickable {
                id: passageBox
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 220)
                contentHeight: passageText.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                TextEdit {
                    id: passageText
                    objectName: "passageText"
                    width: passageBox.width
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    text: picker.speak.passage.text
                    color: Theme.palette.text
                    selectionColor: Theme.palette.brandSoft
                    selectedTextColor: Theme.palette.text
                    font.pixelSize: Math.round(Theme.typography.bodyLarge.size)
                    onTextChanged: lineSpacing.apply()
                }

                LineSpacing {
                    id: lineSpacing
                    document: passageText.textDocument
                    factor: 1.6
                }
            }
        }
    }
}
