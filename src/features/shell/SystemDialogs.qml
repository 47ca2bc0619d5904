import QtQuick
import QtQuick.Dialogs
import Lirafon

// The system file and folder dialogs. The window builds them on the first request, which it
// hands over as `firstRequest`; later requests come straight here.
Item {
    id: host

    // { folder, title, nameFilters } of the request that made the window build the dialogs.
    property var firstRequest: null

    function openFile(title, nameFilters) {
        fileDialog.title = title;
        fileDialog.nameFilters = nameFilters;
        fileDialog.open();
    }

    function openFolder(title) {
        folderDialog.title = title;
        folderDialog.open();
    }

    function serveFirstRequest() {
        if (!firstRequest)
            return;
        if (firstRequest.folder)
            openFolder(firstRequest.title);
        else
            openFile(firstRequest.title, firstRequest.nameFilters);
    }

    // Once built: a dialog opened while its own creation completes would not be ready.
    Component.onCompleted: Qt.callLater(serveFirstRequest)

    FileDialog {
        id: fileDialog
        objectName: "fileDialog"
        fileMode: FileDialog.OpenFile
        onAccepted: Dialogs.answer(selectedFile)
        onRejected: Dialogs.cancel()
    }
    FolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        onAccepted: Dialogs.answer(selectedFolder)
        onRejected: Dialogs.cancel()
    }
    Connections {
        target: Dialogs
        function onFileRequested(title, nameFilters) {
            host.openFile(title, nameFilters);
        }
        function onFolderRequested(title) {
            host.openFolder(title);
        }
    }
}
