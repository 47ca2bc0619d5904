import QtQuick
import QtQuick.Shapes
import Lirafon

// The turning arc of a ProgressRing, which loads it into its loader while it shows; it fills the
// ring and takes its stroke and colour.
Shape {
    id: root

    readonly property ProgressRing ring: parent ? parent.parent as ProgressRing : null
    readonly property real stroke: ring ? ring.stroke : 0
    property real sweep

    Accessible.role: Accessible.ProgressBar

    ShapePath {
        strokeColor: root.ring ? root.ring.color : "transparent"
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

    // The arc grows and shrinks while it turns.
    SequentialAnimation on sweep {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 30; to: 270; duration: 700; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 270; to: 30; duration: 700; easing.type: Easing.InOutCubic }
    }
}
