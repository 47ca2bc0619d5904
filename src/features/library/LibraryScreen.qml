import QtQuick
import QtQuick.Layouts
import Lirafon

// The library tab: the imported shelf (the documents with search, filter chips and sort, and the
// add sheet) and the device shelf, chosen with the switch at the top. The shelf shown lives in
// the files controller, filter, sort and search in the library controller: they outlast the screen.
Rectangle {
    id: screen

    property var route
    readonly property bool onDevice: Files.showDevice
    readonly property bool hasDocuments: Library.documentCount > 0

    // Import a file, scan pages or paste a text; each runs once the sheet has closed.
    function showAddMenu() {
        Overlays.actionList(screen, [
            { icon: "folder_open", label: Strings.tr("library.importFile"), description: Strings.tr("library.importFileSub"),
              action: () => LibraryActions.importAndOpen(screen) },
            { icon: "document_scanner", label: Strings.tr("library.scanPages"), description: Strings.tr("library.scanPagesSub"),
              action: () => Router.push("/scan") },
            { icon: "content_paste", label: Strings.tr("home.pasteText"), description: Strings.tr("library.pasteSub"),
              action: () => Router.push("/coller") }
        ], Strings.tr("library.add"))
    }

    function showDocumentSheet(documentId) {
        Overlays.showSheet(screen, documentSheet, true, { screen: screen, documentId: documentId })
    }

    objectName: "libraryScreen"
    color: Theme.palette.background

    // The saved positions move while the user listens: the tiles shown read them again.
    onVisibleChanged: {
        if (visible)
            Library.visibleDocuments.reloadProgress()
    }

    Component {
        id: documentSheet
        DocumentSheet {}
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: Strings.tr("nav.library")
            actions: [
                ChoiceMenuButton {
                    objectName: "sortButton"
                    visible: !screen.onDevice && screen.hasDocuments
                    iconName: "sort"
                    tooltip: Strings.tr("library.sort")
                    choices: Array.from(LibraryLabels.sorts, sort => ({ value: sort.name, label: Strings.tr(sort.labelKey) }))
                    current: Library.sort
                    onChosen: value => Library.setSortByName(value)
                },
                AppIconButton {
                    objectName: "rescanButton"
                    visible: screen.onDevice
                    iconName: "refresh"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("files.rescan")
                    onClicked: FilesActions.rescanStorageFolders(screen)
                }
            ]
        }

        SegmentedSwitch {
            objectName: "shelfSwitch"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 8
            segments: [
                { icon: "menu_book", label: Strings.tr("library.shelf.imported"), objectName: "importedShelfSegment" },
                { icon: "mobile", objectName: "deviceShelfSegment",
                  label: Strings.tr("library.shelf.device") + (Files.countAll !== 0 ? " · " + Files.countAll : "") }
            ]
            currentIndex: screen.onDevice ? 1 : 0
            onActivated: index => Files.showShelf(index === 1)
        }

        ImportedShelf {
            objectName: "importedShelf"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !screen.onDevice
            screen: screen
            onAddRequested: screen.showAddMenu()
            onOptionsRequested: documentId => screen.showDocumentSheet(documentId)
        }

        DeviceFilesView {
            objectName: "deviceShelf"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: screen.onDevice
        }
    }

    ExtendedFloatingButton {
        objectName: "addButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: !screen.onDevice && screen.hasDocuments
        enabled: !Library.importing
        text: Strings.tr("action.add")
        onClicked: screen.showAddMenu()
    }
}
