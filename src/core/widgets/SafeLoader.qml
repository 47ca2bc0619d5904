import QtQuick

// A Loader for routed pages, sheet bodies and tabs: when what it loads cannot be built, the
// failed piece stands in for it and the rest of the screen goes on.
Loader {
    id: root

    readonly property bool failed: item !== null && item.objectName === "failedPiece"

    // By address: a file that names a type loads it, and every page holds a SafeLoader, while a
    // failed piece is seldom shown.
    function showFailedPiece() {
        setSource("FailedPiece.qml")
    }

    // Swapped once the Loader is done with the failed attempt.
    onStatusChanged: {
        if (status === Loader.Error)
            Qt.callLater(showFailedPiece)
    }
}
