import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// One hit of the search: its snippet on at most two lines with the match in bold and in the
// brand colour. In removal mode it starts with a box that shows whether it is ticked; a tap
// anywhere on the row ticks or unticks it.
T.AbstractButton {
    id: root

    required property int index
    required property int start
    required property int end
    required property string snippet
    required property int matchStart
    required property int matchEnd
    property bool selecting: false
    property bool chosen: false
    // The reader's selected hit.
    property bool current: false
    property bool last: false
    readonly property bool shownSelected: selecting ? chosen : current

    objectName: "hitTile"
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    checkable: false
    Accessible.role: selecting ? Accessible.CheckBox : Accessible.Button
    Accessible.name: snippet
    Accessible.checkable: selecting
    Accessible.checked: selecting && chosen
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: root.shownSelected ? Theme.palette.brandSoft : "transparent"
            border.width: root.visualFocus ? 2 : 0
            border.color: Theme.palette.brand
        }

        PressOverlay {
            anchors.fill: parent
            radius: 12
            control: root
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            visible: !root.last
            color: Theme.palette.divider
        }
    }

    contentItem: RowLayout {
        spacing: 12

        AppIcon {
            objectName: "hitCheckBox"
            visible: root.selecting
            name: root.chosen ? "check_box-fill" : "check_box_outline_blank"
            size: 22
            color: root.chosen ? Theme.palette.brand : Theme.palette.textSecondary
        }

        // Styled text made of escaped pieces: the snippet shows as written.
        Text {
            objectName: "hitSnippet"
            Layout.fillWidth: true
            textFormat: Text.StyledText
            text: ReaderViews.snippetMarkup(root.snippet, root.matchStart, root.matchEnd, Theme.palette.brand)
            font.pixelSize: Math.round(Theme.typography.bodyMedium.size)
            color: Theme.palette.text
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
