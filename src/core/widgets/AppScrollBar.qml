import QtQuick
import QtQuick.Templates as T
import Lirafon

// The theme's scroll bar, shown while the content is larger than its view: a slim rounded thumb
// that darkens under the mouse and while dragged. Attach it to a Flickable:
// `T.ScrollBar.vertical: AppScrollBar {}`.
T.ScrollBar {
    id: root

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 3
    minimumSize: 0.08
    hoverEnabled: true
    visible: policy !== T.ScrollBar.AlwaysOff && size < 1.0
    policy: T.ScrollBar.AsNeeded

    contentItem: Rectangle {
        implicitWidth: root.horizontal ? 24 : 6
        implicitHeight: root.horizontal ? 6 : 24
        radius: 3
        color: root.pressed || root.hovered ? Theme.palette.textSecondary : Theme.palette.textMuted
        opacity: root.pressed || root.hovered ? 0.9 : 0.55

        Behavior on opacity {
            NumberAnimation { duration: 120 }
        }
    }
}
