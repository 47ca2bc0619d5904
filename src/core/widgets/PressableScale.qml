import QtQuick
import QtQuick.Templates as T

// A tap target that shrinks its child while it is held down and springs back on release or cancel.
// Only an `interactive` one reacts: it shrinks, takes the focus and emits `clicked`.
T.AbstractButton {
    id: root

    default property alias child: root.contentItem
    property bool interactive: false
    property real pressedScale: 0.96
    property string semanticsLabel: ""

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 0
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    scale: pressed && interactive ? pressedScale : 1
    text: semanticsLabel

    Behavior on scale {
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }
}
