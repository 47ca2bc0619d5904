import QtQuick
import Lirafon

// A document's small cover: the format's icon on the soft brand colour above a 4-high bar of the
// reading progress (0 to 1).
Item {
    id: cover

    property string format
    property real progress: 0

    implicitWidth: 44
    implicitHeight: 56

    // Rounded at the top only: the bar's own rounded bottom covers the lower corners.
    Rectangle {
        width: parent.width
        height: parent.height - bar.height
        radius: 8
        color: Theme.palette.brandSoft

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        AppIcon {
            anchors.centerIn: parent
            name: LibraryLabels.formatIcon(cover.format)
            size: 20
            color: Theme.palette.brand
        }
    }

    Item {
        id: bar
        objectName: "coverProgress"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 4
        clip: true

        // The track and the fill run above the bar's top edge, so that only its bottom corners show
        // as rounded.
        Rectangle {
            y: -8
            width: parent.width
            height: parent.height + 8
            radius: 8
            color: Theme.palette.sunken
        }

        Item {
            width: parent.width * Math.max(0, Math.min(1, cover.progress))
            height: parent.height
            clip: true
            LayoutMirroring.enabled: false

            Rectangle {
                y: -8
                width: bar.width
                height: bar.height + 8
                radius: 8
                color: Theme.palette.brand
            }
        }
    }
}
