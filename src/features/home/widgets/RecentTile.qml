import QtQuick
import Lirafon

// One of the latest documents on the home page: its library tile, which opens it.
DocumentTile {
    id: tile

    onClicked: LibraryActions.openDocument(tile, document.documentId)
}
