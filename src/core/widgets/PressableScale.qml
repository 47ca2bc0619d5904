import QtQuick
import QtQuick.Templates as T

// A tap target that shrinks its child while it is held down and springs back on release or cancel.
// Without an action it never shrinks and does nothing.
T.AbstractButton {
    id: root

    default property alias child: root.contentItem
    property var tapAction: null
    property real pressedScale: 0.96
    property string semanticsLabel: ""
    readonly property bool actionable: typeof tapAction === "function"

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 0
    focusPolicy: actionable ? Qt.StrongFocus : Qt.NoFocus
    scale: pressed && actionable ? pressedScale : 1
    text: semanticsLabel

    Behavior on scale {
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }

    onClicked: if (actionable) tapAction()
}
