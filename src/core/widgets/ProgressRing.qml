import QtQuick
import Lirafon

// An indeterminate circular progress ring. The turning arc is built only while the ring shows,
// so a hidden ring (a button that is not loading) costs an empty item; the arc is also what
// assistive technology sees as the progress bar.
Item {
    id: root

    property real size: 36
    property real stroke: 3
    property color color: Theme.palette.brand

    implicitWidth: size
    implicitHeight: size

    Loader {
        anchors.fill: parent
        active: root.visible
        // By address, not by type name: a file that names a type loads that type's imports (the
        // shapes module) with it, even where it is never built.
        source: "ProgressArc.qml"
    }
}
