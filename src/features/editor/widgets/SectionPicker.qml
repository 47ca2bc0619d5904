import QtQuick
import QtQuick.Controls
import Lirafon

// The sections of the document as one scrolling row of chips, one per chapter in order; the
// chip of the section shown is selected. Choosing a chip reports it.
ListView {
    id: root

    property int selectedIndex: 0

    signal chosen(int index)

    objectName: "sectionPicker"
    orientation: ListView.Horizontal
    implicitHeight: 56
    spacing: 8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    leftMargin: Theme.pageHorizontal(width)
    rightMargin: Theme.pageHorizontal(width)
    topMargin: 8
    bottomMargin: 8

    ScrollBar.horizontal: ScrollBar {}

    delegate: ChoiceChip {
        required property int index
        required property string title
        required property int startOffset
        required property int endOffset

        objectName: "sectionChip"
        width: Math.min(implicitWidth, 240)
        text: title
        tooltip: Format.count(endOffset - startOffset) + " caractères"
        selected: index === root.selectedIndex
        onClicked: root.chosen(index)
        onActiveFocusChanged: {
            if (activeFocus)
                root.positionViewAtIndex(index, ListView.Contain)
        }
    }

    // The selected chip stays in view.
    function reveal() {
        positionViewAtIndex(selectedIndex, ListView.Contain)
    }
    onSelectedIndexChanged: reveal()
    onCountChanged: reveal()
    onWidthChanged: reveal()
}
