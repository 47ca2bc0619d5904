import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// Where the new chapter begins: the paragraphs inside the chapter, each on at most three lines.
// A tap closes the sheet with that paragraph's offset.
AppSheet {
    id: root

    // { offset, text } each.
    property var candidates: []
    property real bodyHeight: 400

    objectName: "splitPlaceSheet"
    title: "Où commence le nouveau chapitre ?"
    subtitle: "Choisissez le paragraphe qui ouvrira la seconde partie."
    padded: false
    scrollable: false

    Item {
        implicitHeight: root.bodyHeight

        ListView {
            id: places
            objectName: "splitPlaces"
            anchors.fill: parent
            model: root.candidates
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            bottomMargin: 8
            focus: true
            keyNavigationEnabled: true

            T.ScrollBar.vertical: AppScrollBar {}

            delegate: T.ItemDelegate {
                id: place

                required property var modelData
                required property int index

                objectName: "splitPlace"
                width: places.width
                hoverEnabled: true
                leftPadding: 20
                rightPadding: 20
                topPadding: 12
                bottomPadding: 12
                implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
                highlighted: ListView.isCurrentItem && places.activeFocus
                onClicked: root.closeWith(modelData.offset)
                Keys.onReturnPressed: root.closeWith(modelData.offset)
                Keys.onEnterPressed: root.closeWith(modelData.offset)

                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        visible: place.highlighted
                        color: Theme.palette.brandSoft
                    }
                    PressOverlay {
                        anchors.fill: parent
                        control: place
                    }
                }

                contentItem: AppText {
                    text: place.modelData.text
                    textStyle: Theme.typography.bodyMedium
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }
    }
}
