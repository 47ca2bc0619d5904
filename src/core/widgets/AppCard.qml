import QtQuick
import QtQuick.Templates as T
import Lirafon

// A card: the child inside the padding on the card colour, with an outline and, when asked, the
// card shadow. An interactive card is one tap target that shrinks slightly when held.
PressableScale {
    id: root

    default property alias content: box.contentItem
    property real cardPadding: 16
    property color borderColor: Theme.palette.border
    property bool shadow: false

    pressedScale: 0.98
    radius: 20
    Accessible.role: interactive ? Accessible.Button : Accessible.Grouping
    Accessible.ignored: !interactive && semanticsLabel === ""

    child: T.Control {
        id: box

        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: root.cardPadding
    }

    // The card under its content, with the state layer between the two.
    background: Item {
        AppShadow {
            anchors.fill: parent
            visible: root.shadow
            shadows: Theme.cardShadow(Theme.palette.shadow, Theme.dark)
            radius: 20
        }

        Rectangle {
            objectName: "cardOutline"
            anchors.fill: parent
            radius: 20
            color: Theme.palette.card
            border.width: 1
            border.color: root.borderColor
        }

        PressOverlay {
            anchors.fill: parent
            radius: 20
            control: root
            active: root.interactive
        }
    }
}
