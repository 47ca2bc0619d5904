import QtQuick
import Lirafon

// An empty list as a full page, with an optional button.
CenteredMessage {
    id: root

    property string icon
    property var action: null
    property string actionLabel
    property string actionIcon: ""

    glyph: StateGlyph {
        icon: root.icon
    }
    actions: typeof action === "function" ? [actionButton] : []

    // Placed by the action row only when there is an action.
    property Item actionButton: PrimaryButton {
        objectName: "emptyAction"
        text: root.actionLabel
        iconName: root.actionIcon
        onClicked: root.action()
    }
}
