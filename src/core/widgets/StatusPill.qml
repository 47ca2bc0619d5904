import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A rounded state label with a dot that can pulse.
T.Control {
    id: root

    property string label
    property color color: Theme.palette.brand
    property color backgroundColor: Theme.palette.brandSoft
    property bool pulsing: false
    readonly property real dotOpacity: dot.opacity

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6

    background: Rectangle {
        radius: height / 2
        color: root.backgroundColor
    }

    contentItem: RowLayout {
        spacing: 8

        Rectangle {
            id: dot
            implicitWidth: 7
            implicitHeight: 7
            radius: 3.5
            color: root.color
        }

        AppText {
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: root.label
            textStyle: Theme.typography.labelMedium
            color: root.color
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    SequentialAnimation {
        running: root.pulsing
        loops: Animation.Infinite
        NumberAnimation { target: dot; property: "opacity"; from: 0.35; to: 1; duration: 1100 }
        NumberAnimation { target: dot; property: "opacity"; from: 1; to: 0.35; duration: 1100 }
        // A stopped pulse leaves the dot fully opaque at once.
        onStopped: dot.opacity = 1
    }
}
