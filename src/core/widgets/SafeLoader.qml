import QtQuick

// A Loader for routed pages, sheet bodies and tabs: when what it loads cannot be built, the
// failed piece stands in for it and the rest of the screen goes on.
Loader {
    id: root

    readonly property bool failed: item !== null && item.objectName === "failedPiece"

    function showFailedPiece() {
        sourceComponent = failedPieceComponent
    }

    // Swapped once the Loader is done with the failed attempt.
    onStatusChanged: {
        if (status === Loader.Error)
            Qt.callLater(showFailedPiece)
    }

    Component {
        id: failedPieceComponent
        FailedPiece {}
    }
}
