import QtQuick
import QtQuick.Layouts
import Lirafon

// The view of a window's snack, floating 16 px above the bottom edge. Made by AppSnack.hostOf.
Item {
    id: root

    required property SnackHost host
    readonly property string tone: host.tone

    anchors.fill: parent
    z: 1000

    Rectangle {
        id: snack
        objectName: "snack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        implicitHeight: row.implicitHeight + 28
        radius: 12
        color: Theme.palette.text
        visible: opacity > 0
        opacity: 0
        transform: Translate { id: shift }

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: root.host.actionLabel !== "" ? 8 : 16
            anchors.topMargin: 14
            anchors.bottomMargin: 14
            spacing: 12

            AppIcon {
                name: root.tone === "success" ? "check_circle" : root.tone === "error" ? "error" : "info"
                size: 19
                color: root.tone === "success" ? Theme.palette.success : root.tone === "error" ? Theme.palette.danger : Theme.palette.background
            }

            AppText {
                objectName: "snackMessage"
                Layout.fillWidth: true
                text: root.host.message
                textStyle: Theme.typography.bodyMedium
                color: Theme.palette.background
                wrapMode: Text.Wrap
            }

            AppTextButton {
                objectName: "snackAction"
                Layout.topMargin: -14
                Layout.bottomMargin: -14
                visible: root.host.actionLabel !== ""
                text: root.host.actionLabel
                color: Theme.palette.brandAccent
                onClicked: root.host.act()
            }
        }

        // Swiped down, the snack goes.
        DragHandler {
            target: null
            xAxis.enabled: false
            onTranslationChanged: if (active) shift.y = Math.max(0, translation.y)
            onActiveChanged: {
                if (active)
                    return
                if (shift.y > 24)
                    root.host.hide()
                shift.y = 0
            }
        }
    }

    property int shownSerial: 0

    // Each new snack appears afresh; the one it replaces is gone at once.
    Connections {
        target: root.host
        function onChanged() {
            if (root.host.shown && root.host.serial !== root.shownSerial) {
                root.shownSerial = root.host.serial
                shift.y = 0
                vanishing.stop()
                appearing.restart()
            } else if (!root.host.shown) {
                appearing.stop()
                vanishing.start()
            }
        }
    }

    NumberAnimation {
        id: appearing
        target: snack
        property: "opacity"
        from: 0
        to: 1
        duration: 200
        easing.type: Easing.OutCubic
    }

    NumberAnimation {
        id: vanishing
        target: snack
        property: "opacity"
        to: 0
        duration: 150
    }
}
