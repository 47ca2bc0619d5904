import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The main call to action. Disabled, or while loading, it is muted and cannot be used.
T.AbstractButton {
    id: root

    property string iconName: ""
    property bool loading: false
    property string loadingLabel: ""
    // Takes the full width of its layout.
    property bool expanded: false
    readonly property bool active: enabled && !loading
    readonly property color contentColor: active ? Theme.palette.onBrand : Theme.palette.textMuted

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 54
    leftPadding: 20
    rightPadding: 20
    Layout.fillWidth: expanded
    opacity: active ? 1 : 0.75
    // A loading button keeps its look and the focus it has, but takes no press, so no click
    // reaches its handler.
    focusPolicy: enabled ? Qt.StrongFocus : Qt.NoFocus
    Keys.onPressed: event => event.accepted = root.loading
    Keys.onReleased: event => event.accepted = root.loading

    Behavior on opacity {
        NumberAnimation { duration: 180 }
    }

    background: Item {
        AppShadow {
            anchors.fill: parent
            visible: root.active
            shadows: Theme.glow(Theme.palette.brand)
            radius: 16
        }

        BrandGradient {
            anchors.fill: parent
            visible: root.active
            radius: 16
        }

        Rectangle {
            anchors.fill: parent
            visible: !root.active
            radius: 16
            color: Theme.palette.sunken
        }

        PressOverlay {
            anchors.fill: parent
            radius: 16
            control: root
            color: Theme.palette.onBrand
            active: root.active
        }
    }

    contentItem: ButtonContent {
        text: root.loading && root.loadingLabel !== "" ? root.loadingLabel : root.text
        iconName: root.iconName
        loading: root.loading
        color: root.contentColor
    }

    MouseArea {
        anchors.fill: parent
        // Only while loading: even a disabled MouseArea would set the arrow over the button.
        visible: root.loading
        acceptedButtons: Qt.AllButtons
    }
}
