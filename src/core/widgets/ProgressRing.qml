import QtQuick
import QtQuick.Shapes
import Lirafon

// An indeterminate circular progress ring.
Item {
    id: root

    property real size: 36
    property real stroke: 3
    property color color: Theme.palette.brand
    property real sweep

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar

    Shape {
        id: ring
        anchors.fill: parent
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.stroke
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.stroke) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: root.sweep
            }
        }
        RotationAnimator on rotation {
            from: 0; to: 360
            duration: 1400
            loops: Animation.Infinite
            running: root.visible
        }
    }

    // The arc grows and shrinks while it turns.
    SequentialAnimation on sweep {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 30; to: 270; duration: 700; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 270; to: 30; duration: 700; easing.type: Easing.InOutCubic }
    }
}
