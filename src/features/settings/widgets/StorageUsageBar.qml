import QtQuick
import Lirafon

// The space used as one bar: a piece per category that takes any, in the category's colour and
// as wide as its weight; all sunken when nothing takes space.
Item {
    id: root

    // { colorRole, weight } in order.
    property var segments: []
    readonly property real totalWeight: segments.reduce((sum, segment) => sum + segment.weight, 0)

    implicitHeight: 10

    component Piece: Item {
        id: piece

        property color color
        property bool roundStart: true
        property bool roundEnd: true

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: piece.color
        }

        Rectangle {
            visible: !piece.roundStart
            anchors.left: parent.left
            width: Math.min(parent.width, parent.height / 2)
            height: parent.height
            color: piece.color
        }

        Rectangle {
            visible: !piece.roundEnd
            anchors.right: parent.right
            width: Math.min(parent.width, parent.height / 2)
            height: parent.height
            color: piece.color
        }
    }

    Rectangle {
        objectName: "emptyUsageBar"
        anchors.fill: parent
        visible: root.segments.length === 0
        radius: height / 2
        color: Theme.palette.sunken
    }

    // A Row, so that the pieces run from the start edge (mirrored right to left).
    Row {
        anchors.fill: parent

        Repeater {
            model: root.segments

            Piece {
                required property var modelData
                required property int index
                objectName: "usageSegment"
                width: root.width * modelData.weight / root.totalWeight
                height: root.height
                color: Theme.palette[modelData.colorRole]
                roundStart: index === 0
                roundEnd: index === root.segments.length - 1
            }
        }
    }
}
