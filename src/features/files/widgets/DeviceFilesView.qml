import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import Lirafon

// The library's device shelf: the first load of the granted folders, the progress of a scan, a
// folder choice or a file opening, the no-folder view, and otherwise the cards by kind, the
// all / recent / favourite cards, the folders with their sheets, and the notes. Every card and
// folder opens the file list.
Item {
    id: view

    readonly property real pad: Theme.pageHorizontal(width)
    readonly property bool busy: Files.stage !== "idle"
    readonly property var stageKeys: ({ granting: "files.step.granting", scanning: "files.step.scanning",
                                        opening: "files.step.opening" })
    // The first load is asked for once the view has been drawn, and only while it is still shown.
    property bool loadAsked: false

    function askForLoad() {
        if (loadAsked || !visible || !Window.window)
            return
        loadAsked = true
        firstFrame.target = Window.window
    }

    function openFileList(fileListArguments) {
        Router.push("/library/fichiers", fileListArguments)
    }

    // Browse (when the folder can be reached), rescan every folder, remove; each runs once the
    // sheet has closed.
    function showFolderSheet(folder) {
        const treeUri = folder.treeUri
        const name = folder.name
        const entries = []
        if (folder.isAvailable)
            entries.push({ icon: "folder_open", label: Strings.tr("files.browse"),
                           action: () => view.openFileList(FileLists.ofFolder(treeUri, name)) })
        entries.push({ icon: "refresh", label: Strings.tr("files.rescan"), description: Strings.tr("files.rescanSub"),
                       action: () => FilesActions.rescanStorageFolders(view) })
        entries.push({ icon: "link_off", label: Strings.tr("files.remove"), description: Strings.tr("files.removeSub"),
                       destructive: true, action: () => view.confirmRemoval(treeUri, name) })
        Overlays.actionList(view, entries, name)
    }

    // Forgets the folder once confirmed, only while its tile is still shown; nothing on the disk
    // is touched.
    function confirmRemoval(treeUri, name) {
        Overlays.confirm(view, Strings.tr("files.removeTitle"), Strings.tr("files.removeBody", { name: name }),
                         Strings.tr("files.remove"), Strings.tr("action.cancel")).then(confirmed => {
            if (confirmed === true && view.visible && !view.busy)
                FilesActions.removeStorageFolder(view, treeUri)
        })
    }

    objectName: "deviceFilesView"
    onVisibleChanged: askForLoad()
    Component.onCompleted: askForLoad()

    Connections {
        id: firstFrame
        target: null

        function onFrameSwapped() {
            firstFrame.target = null
            if (view.visible)
                Files.startLoad()
            else
                view.loadAsked = false
        }
    }

    LoadingView {
        objectName: "filesStageView"
        anchors.fill: parent
        visible: view.busy
        title: view.busy ? Strings.tr(view.stageKeys[Files.stage]) : ""
        message: Files.hasProgress
                 ? Strings.tr("files.scanningIn", { folder: Files.progressFolder, count: Files.progressCount })
                 : undefined
    }

    EmptyState {
        objectName: "noFolders"
        anchors.fill: parent
        visible: !view.busy && !Files.hasFolders
        icon: "folder_open"
        title: Strings.tr("files.empty.title")
        message: Strings.tr("files.empty.body")
        actionLabel: Strings.tr("files.addFolder")
        actionIcon: "create_new_folder"
        action: () => FilesActions.addStorageFolder(view)
    }

    Flickable {
        id: shelf

        objectName: "deviceShelfContent"
        anchors.fill: parent
        visible: !view.busy && Files.hasFolders
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 12 + 64
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: AppScrollBar {}

        FocusInView {
            flickable: shelf
            content: content
        }

        ColumnLayout {
            id: content

            x: view.pad
            y: 12
            width: shelf.width - 2 * view.pad
            spacing: 0

            InlineNotice {
                objectName: "filesFailure"
                Layout.fillWidth: true
                Layout.bottomMargin: 12
                visible: Files.hasFailure
                tone: "warning"
                title: Files.failure.title
                message: Files.failure.hasDetail ? Files.failure.detail : undefined
                dismissAction: () => Files.dismissFailure()
            }

            GridLayout {
                objectName: "kindGrid"
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 8
                columnSpacing: 8

                Repeater {
                    model: FileLists.cardKinds

                    ShelfCard {
                        required property var modelData
                        objectName: "kindCard_" + modelData.name
                        // Equal shares of the width; the same lines give the same height.
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        iconName: modelData.icon
                        label: Strings.tr(modelData.labelKey)
                        count: Files.countsByKind[modelData.name] || 0
                        onClicked: view.openFileList(FileLists.ofKind(modelData.name))
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 8

                ShelfCard {
                    objectName: "allCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    compact: true
                    iconName: "folder_copy"
                    label: Strings.tr("files.shelf.all")
                    count: Files.countAll
                    onClicked: view.openFileList(FileLists.all())
                }
                ShelfCard {
                    objectName: "recentCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    compact: true
                    iconName: "history"
                    label: Strings.tr("files.shelf.recent")
                    count: Files.countRecents
                    onClicked: view.openFileList(FileLists.recent())
                }
                ShelfCard {
                    objectName: "favouritesCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    compact: true
                    iconName: "star"
                    label: Strings.tr("files.shelf.favourites")
                    count: Files.countFavorites
                    onClicked: view.openFileList(FileLists.favourites())
                }
            }

            SectionLabel {
                objectName: "foldersCaption"
                Layout.topMargin: 20
                caption: Strings.tr("files.folders")
                bottomPadding: 8
            }

            Repeater {
                model: Files.folders

                FolderTile {
                    required property var model
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    folder: model
                    // A card that is not interactive still reports clicks: an unavailable folder opens nothing.
                    onClicked: if (model.isAvailable) view.openFileList(FileLists.ofFolder(model.treeUri, model.name))
                    onOptionsRequested: view.showFolderSheet(model)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 8

                SecondaryButton {
                    objectName: "addFolderButton"
                    Layout.fillWidth: true
                    text: Strings.tr("files.addFolder")
                    iconName: "create_new_folder"
                    onClicked: FilesActions.addStorageFolder(view)
                }

                CircleIconButton {
                    objectName: "shelfRescanButton"
                    implicitWidth: 54
                    implicitHeight: 54
                    iconName: "refresh"
                    tooltip: Strings.tr("files.rescan")
                    onClicked: FilesActions.rescanStorageFolders(view)
                }
            }

            AppText {
                objectName: "privacyNote"
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: Strings.tr("files.privacyNote")
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "cloudNote"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: Strings.tr("files.cloudNote")
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
                wrapMode: Text.Wrap
            }
        }
    }
}
