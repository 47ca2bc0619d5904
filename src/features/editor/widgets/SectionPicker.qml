import QtQuick
import QtQuick.Templates as T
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
    topMargin: 8
    bottomMargin: 8

    T.ScrollBar.horizontal: AppScrollBar {}

    // The page's side margins at both ends of the row (list margins are lost in a mirrored row).
    header: Item {
        width: Theme.pageHorizontal(root.width) - root.spacing
    }
    footer: Item {
        width: Theme.pageHorizontal(root.width) - root.spacing
    }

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
        // The ends show the row's margins too.
        if (selectedIndex <= 0)
            positionViewAtBeginning()
        else if (selectedIndex >= count - 1)
            positionViewAtEnd()
        else
            positionViewAtIndex(selectedIndex, ListView.Contain)
    }
    onSelectedIndexChanged: reveal()
    onCountChanged: reveal()
    onWidthChanged: reveal()
}
