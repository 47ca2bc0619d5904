import QtQuick
import Lirafon

// One stored take. A swipeable tile is deleted at once by a swipe towards the start (or the
// Delete key); its trash button asks first.
Item {
    id: tile

    required property take take
    property SpeakController speak
    property bool swipeable: false

    implicitHeight: row.implicitHeight

    Loader {
        id: row
        width: parent.width
        sourceComponent: tile.swipeable ? swipeRow : stillRow
    }

    Component {
        id: stillRow

        TakeTileBox {
            take: tile.take
            speak: tile.speak
        }
    }

    Component {
        id: swipeRow

        SwipeToDelete {
            objectName: "takeSwipe"
            radius: 16
            Accessible.name: tile.take.exerciseTitle
            // Last step: the deletion ends this tile.
            onDeleted: tile.speak.deleteRecording(tile.take.id)

            TakeTileBox {
                take: tile.take
                speak: tile.speak
            }
        }
    }
}
