import QtQuick
import QtQuick.Templates as T
import Lirafon

// A list row that is deleted by a swipe from the end edge towards the start (right to left, left
// to right under a mirrored layout), by a mouse drag the same way, or by the Delete key while the
// row or a control in it has the focus. While it is swiped the row uncovers a soft danger
// background with a delete icon at its end. `deleted` is emitted once the row has left; the
// owner removes it from its list (the row comes back when it is still there a moment later);
// the removal ends the row's context, so it is the last step of the owner's handler.
T.Control {
    id: root

    // The row's own look; its corners should match `radius`.
    default property alias content: slider.contentItem
    property real radius: 20
    // How far the content has moved towards the start, in pixels (0 at rest).
    property real offset: 0
    readonly property int towardsStart: LayoutMirroring.enabled ? 1 : -1
    property bool leaving: false

    signal deleted()

    // Slides the row out towards the start, then reports it deleted.
    function remove() {
        if (leaving)
            return
        leaving = true
        settle.stop()
        out.start()
    }

    implicitWidth: slider.implicitWidth
    implicitHeight: slider.implicitHeight
    padding: 0
    focusPolicy: Qt.StrongFocus
    clip: true
    Accessible.role: Accessible.ListItem
    Keys.onDeletePressed: root.remove()

    background: Rectangle {
        radius: root.radius
        color: Theme.palette.dangerSoft
        visible: root.offset !== 0

        AppIcon {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            name: "delete"
            size: 24
            color: Theme.palette.danger
        }
    }

    contentItem: Item {
        implicitWidth: slider.implicitWidth
        implicitHeight: slider.implicitHeight

        T.Control {
            id: slider
            x: root.offset * root.towardsStart
            width: parent.width
            height: parent.height
            padding: 0
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
        }

        // The keyboard focus.
        Rectangle {
            anchors.fill: parent
            visible: root.visualFocus
            radius: root.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.palette.brand
        }
    }

    DragHandler {
        id: drag
        target: null
        yAxis.enabled: false
        enabled: !root.leaving
        onTranslationChanged: {
            if (active)
                root.offset = Math.max(0, translation.x * root.towardsStart)
        }
        onActiveChanged: {
            if (active) {
                settle.stop()
                return
            }
            const flung = centroid.velocity.x * root.towardsStart > 800
            if (root.offset > root.width * 0.4 || (flung && root.offset > 24))
                root.remove()
            else
                settle.start()
        }
    }

    NumberAnimation {
        id: settle
        target: root
        property: "offset"
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    SequentialAnimation {
        id: out
        NumberAnimation {
            target: root
            property: "offset"
            to: root.width
            duration: 160
            easing.type: Easing.InCubic
        }
        ScriptAction {
            // Last: the owner's removal ends this row's context.
            script: {
                comeBack.restart()
                root.deleted()
            }
        }
    }

    // A row its owner kept (the deletion did not happen) slides back.
    Timer {
        id: comeBack
        interval: 300
        onTriggered: {
            root.leaving = false
            settle.start()
        }
    }
}
