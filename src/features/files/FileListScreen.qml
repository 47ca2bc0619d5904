import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import Lirafon

// "/library/fichiers": the device files of one query (a kind, all, the recent or favourite ones,
// or a granted folder browsed folder by folder) with search, sorts and the file sheet. Inside a
// sub-folder every back request goes up one level; at the top it leaves.
Rectangle {
    id: screen

    property var route
    readonly property real pad: Theme.pageHorizontal(width)
    readonly property bool opening: Files.stage === "opening"

    // The shell's back hook asks this first: inside a sub-folder the request goes up one level.
    function takeBack() {
        return listState.leaveFolder()
    }

    // Listen and favourite; both run once the sheet has closed.
    function showFileSheet(file) {
        const key = file.key
        Overlays.actionList(screen, [
            { icon: "play_arrow", label: Strings.tr("library.doc.listen"), description: file.listenHint,
              enabled: file.isReadable, action: () => listState.openFile(screen, key) },
            { icon: file.isFavorite ? "star-fill" : "star",
              label: Strings.tr(file.isFavorite ? "library.doc.unfavourite" : "library.doc.favourite"),
              action: () => listState.toggleFavorite(screen, key) }
        ], file.name, file.sheetSubtitle)
    }

    objectName: "fileListScreen"
    color: Theme.palette.background
    onRouteChanged: if (route) listState.start(route.extra)

    FileListState {
        id: listState
    }

    // A sub-folder of the folder shown: its name, how many files lie below it, and a chevron.
    component FolderRow: AppCard {
        id: folderRow

        required property var folder

        objectName: "folderRow"
        interactive: true
        cardPadding: 12
        borderColor: visualFocus ? Theme.palette.brand : Theme.palette.border
        semanticsLabel: folder.name + ", " + folder.subtitle
        Accessible.name: semanticsLabel

        RowLayout {
            spacing: 12

            AppIcon {
                name: "folder"
                size: 24
                color: Theme.palette.brand
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    Layout.fillWidth: true
                    text: folderRow.folder.name
                    textStyle: Theme.typography.titleSmall
                    maximumLineCount: 1
                    // At the start of the line in either direction, whatever the text's own.
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                }

                AppText {
                    Layout.fillWidth: true
                    text: folderRow.folder.subtitle
                    textStyle: Theme.typography.bodySmall
                    color: Theme.palette.textSecondary
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                }
            }

            AppIcon {
                name: "chevron_right"
                size: 20
                color: Theme.palette.textMuted
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: listState.title
            leading: [
                AppIconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("action.back")
                    onClicked: {
                        if (!screen.takeBack())
                            Router.pop()
                    }
                }
            ]
            actions: [
                ChoiceMenuButton {
                    objectName: "sortButton"
                    iconName: "sort"
                    tooltip: Strings.tr("library.sort")
                    choices: Array.from(listState.sorts, sort => ({ value: sort.name, label: Strings.tr(sort.labelKey) }))
                    current: listState.sort
                    onChosen: value => listState.setSortByName(value)
                }
            ]
        }

        SearchField {
            objectName: "searchField"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            placeholderText: Strings.tr("files.searchHint")
            onTextChanged: listState.setSearch(text)
        }

        RowLayout {
            objectName: "trailRow"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            visible: listState.trail !== ""
            spacing: 4

            AppIconButton {
                objectName: "upButton"
                iconName: "arrow_upward"
                iconSize: 18
                implicitWidth: 32
                implicitHeight: 32
                tooltip: Strings.tr("files.up")
                onClicked: listState.leaveFolder()
            }

            AppText {
                objectName: "trail"
                Layout.fillWidth: true
                text: listState.trail
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideLeft
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list

                objectName: "fileList"
                anchors.fill: parent
                visible: count > 0 && !screen.opening
                clip: true
                spacing: 8
                topMargin: 8
                bottomMargin: 32
                model: listState.model
                boundsBehavior: Flickable.StopAtBounds

                T.ScrollBar.vertical: AppScrollBar {}

                delegate: Item {
                    id: entry

                    required property var model
                    required property int index

                    // The row the keyboard reached comes into view, and the rows after it are made.
                    function reveal() {
                        ListView.view.positionViewAtIndex(index, ListView.Contain)
                    }

                    x: screen.pad
                    width: ListView.view.width - 2 * screen.pad
                    implicitHeight: row.implicitHeight

                    Loader {
                        id: row
                        width: parent.width
                        sourceComponent: entry.model.isFolder ? folderComponent : fileComponent
                    }

                    Component {
                        id: folderComponent

                        FolderRow {
                            folder: entry.model
                            onClicked: listState.enter(entry.model.path)
                            onActiveFocusChanged: if (activeFocus) entry.reveal()
                        }
                    }

                    Component {
                        id: fileComponent

                        FileTile {
                            file: entry.model
                            onClicked: listState.openFile(screen, entry.model.key)
                            onOptionsRequested: screen.showFileSheet(entry.model)
                            onActiveFocusChanged: if (activeFocus) entry.reveal()
                        }
                    }
                }
            }

            EmptyState {
                objectName: "noFiles"
                anchors.fill: parent
                visible: list.count === 0 && !screen.opening
                icon: listState.emptyIcon
                title: listState.emptyTitle
                message: listState.emptyMessage
            }

            // An opening can take seconds (a photo read, a large PDF): the list shows it.
            LoadingView {
                objectName: "openingView"
                anchors.fill: parent
                visible: screen.opening
                title: Strings.tr("files.step.opening")
            }
        }
    }
}
