import QtQuick
import QtQuick.Layouts
import Lirafon

// The sheet of one library document: what it is, its favourite star, listening, its title, author
// and category to correct, the editors, and deletion. The actions that leave the sheet close it
// first, and report on the screen under it:
//     Overlays.showSheet(screen, sheetComponent, true, { screen: screen, documentId: id })
AppSheet {
    id: sheet

    property string documentId
    // The screen under the sheet.
    property Item screen
    readonly property var shownDocument: sheetState.shownDocument
    readonly property real progress: shownDocument.progress || 0
    readonly property bool favorite: shownDocument.isFavorite === true

    property DocumentSheetState sheetState: DocumentSheetState {
        documentId: sheet.documentId
    }

    // Scrolls the sheet's body to the control the keyboard reached.
    function reveal(item) {
        let inside = item
        while (inside && inside !== content)
            inside = inside.parent
        let flick = content.parent
        while (flick && flick.contentY === undefined)
            flick = flick.parent
        if (!inside || !flick)
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const bottom = top + item.height
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - 16)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height + 16)
    }

    function leaveThen(step) {
        closeWith(undefined)
        step()
    }

    objectName: "documentSheet"
    title: shownDocument.title || ""
    subtitle: shownDocument.format
              ? LibraryLabels.formatLabel(shownDocument.format) + " · " + Strings.tr(LibraryLabels.categoryKey(shownDocument.category))
              : ""
    onAboutToHide: sheetState.shown = false

    property Connections closing: Connections {
        target: sheet.sheetState
        function onDeleted() {
            sheet.closeWith(undefined)
        }
    }

    property Connections focusFollower: Connections {
        target: content.Window.window
        function onActiveFocusItemChanged() {
            const item = content.Window.window.activeFocusItem
            if (item)
                sheet.reveal(item)
        }
    }

    ColumnLayout {
        id: content
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                implicitWidth: 46
                implicitHeight: 46
                radius: 12
                color: Theme.palette.brandSoft

                AppIcon {
                    anchors.centerIn: parent
                    name: LibraryLabels.formatIcon(sheet.shownDocument.format || "")
                    size: 22
                    color: Theme.palette.brand
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    Layout.fillWidth: true
                    text: sheet.shownDocument.title || ""
                    textStyle: Theme.typography.titleMedium
                    wrapMode: Text.Wrap
                }

                AppText {
                    objectName: "sheetFileName"
                    Layout.fillWidth: true
                    text: sheet.shownDocument.originalName || ""
                    textStyle: Theme.typography.bodySmall
                    color: Theme.palette.textSecondary
                    maximumLineCount: 1
                    elide: Text.ElideMiddle
                }
            }

            AppIconButton {
                objectName: "favoriteButton"
                iconName: sheet.favorite ? "star-fill" : "star"
                iconColor: sheet.favorite ? Theme.palette.warning : Theme.palette.textMuted
                tooltip: sheet.favorite ? Strings.tr("library.doc.unfavourite") : Strings.tr("library.doc.favourite")
                onClicked: Library.toggleFavorite(sheet.screen, sheet.documentId)
            }
        }

        Flow {
            objectName: "sheetBadges"
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 8

            AppBadge {
                label: LibraryLabels.formatCode(sheet.shownDocument.format || "")
            }
            AppBadge {
                label: Format.fileSize(sheet.shownDocument.sizeBytes || 0)
                iconName: "storage"
            }
            AppBadge {
                label: Strings.plural("player.words", sheet.shownDocument.wordCount || 0,
                                      { count: Format.count(sheet.shownDocument.wordCount || 0) })
                iconName: "notes"
            }
            AppBadge {
                objectName: "readBadge"
                label: sheet.progress > 0 ? Strings.tr("home.percentRead", { percent: Math.round(sheet.progress * 100) })
                                          : Strings.tr("library.doc.notRead")
                iconName: "menu_book"
            }
        }

        PrimaryButton {
            objectName: "listenButton"
            Layout.topMargin: 20
            expanded: true
            iconName: "play_arrow"
            text: sheet.progress > 0 ? Strings.tr("library.doc.resume") : Strings.tr("library.doc.listen")
            onClicked: sheet.leaveThen(() => LibraryActions.openDocument(sheet.screen, sheet.documentId))
        }

        SectionLabel {
            Layout.topMargin: 20
            caption: Strings.tr("library.doc.details")
            bottomPadding: 8
        }

        AppText {
            text: Strings.tr("library.doc.titleField")
            textStyle: Theme.typography.labelMedium
            color: Theme.palette.textSecondary
            Layout.bottomMargin: 4
        }

        AppTextField {
            objectName: "titleField"
            Layout.fillWidth: true
            Component.onCompleted: text = sheet.sheetState.openingTitle
            onTextChanged: sheet.sheetState.title = text
        }

        AppText {
            Layout.topMargin: 8
            Layout.bottomMargin: 4
            text: Strings.tr("library.doc.authorField")
            textStyle: Theme.typography.labelMedium
            color: Theme.palette.textSecondary
        }

        AppTextField {
            objectName: "authorField"
            Layout.fillWidth: true
            Component.onCompleted: text = sheet.sheetState.openingAuthor
            onTextChanged: sheet.sheetState.author = text
        }

        SectionLabel {
            Layout.topMargin: 12
            caption: Strings.tr("library.doc.sorting")
            bottomPadding: 8
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: LibraryLabels.categories

                ChoiceChip {
                    required property var modelData
                    objectName: "category_" + modelData.name
                    text: Strings.tr(modelData.labelKey)
                    selected: sheet.sheetState.category === modelData.name
                    onClicked: sheet.sheetState.category = modelData.name
                }
            }
        }

        SectionLabel {
            Layout.topMargin: 20
            caption: Strings.tr("library.doc.content")
            bottomPadding: 4
        }

        ContentRow {
            objectName: "textEditorRow"
            Layout.fillWidth: true
            iconName: "edit_note"
            text: Strings.tr("player.menu.text")
            description: Strings.tr("player.menu.textSub")
            onClicked: sheet.leaveThen(() => Router.push(sheet.sheetState.textEditorPath))
        }

        ContentRow {
            objectName: "chapterEditorRow"
            Layout.fillWidth: true
            iconName: "format_list_numbered"
            text: Strings.tr("player.menu.chapters")
            description: Strings.tr("player.menu.chaptersSub")
            onClicked: sheet.leaveThen(() => Router.push(sheet.sheetState.chapterEditorPath))
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            spacing: 8

            SecondaryButton {
                objectName: "deleteButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                leftPadding: 12
                rightPadding: 12
                text: Strings.tr("action.delete")
                iconName: "delete"
                color: Theme.palette.danger
                onClicked: {
                    Overlays.confirm(sheet.contentItem, Strings.tr("library.doc.deleteTitle"),
                                     Strings.tr("library.doc.deleteBody"), Strings.tr("action.delete"))
                        .then(confirmed => {
                            if (confirmed)
                                sheet.sheetState.deleteDocument(sheet.screen)
                        })
                }
            }

            PrimaryButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: Strings.tr("action.save")
                enabled: sheet.sheetState.hasChanges
                onClicked: {
                    if (sheet.sheetState.save(sheet.screen))
                        sheet.closeWith(undefined)
                }
            }
        }
    }
}
