import QtQuick
import QtQuick.Templates as T
import Lirafon

// A tap target that shrinks its child while it is held down and springs back on release or cancel.
// Only an `interactive` one reacts: it shrinks, takes the focus and emits `clicked`, and shows
// hover, press and keyboard focus (the state layer over its `radius`-rounded shape).
T.AbstractButton {
    id: root

    default property alias child: root.contentItem
    property bool interactive: false
    property real pressedScale: 0.96
    property string semanticsLabel: ""
    // The corner radius of the child's shape, for the state layer and the focus ring.
    property real radius: 0

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 0
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: interactive
    scale: pressed && interactive ? pressedScale : 1
    text: semanticsLabel

    background: PressOverlay {
        control: root
        radius: root.radius
        active: root.interactive
    }

    Behavior on scale {
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }
}
