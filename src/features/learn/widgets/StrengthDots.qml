import QtQuick
import Lirafon

// Five dots: as many filled as the word's review box. Read as the box's review label.
Row {
    id: root

    property int box: 0

    objectName: "strengthDots"
    Accessible.role: Accessible.StaticText
    Accessible.name: LearnViews.reviewLabel(box)

    Repeater {
        model: 5

        Item {
            required property int index

            implicitWidth: 9
            implicitHeight: 9

            Rectangle {
                objectName: "strengthDot"
                anchors.centerIn: parent
                width: 6
                height: 6
                radius: 3
                color: parent.index < root.box ? Theme.palette.success : Theme.palette.sunken
            }
        }
    }
}
