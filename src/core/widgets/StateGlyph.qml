import QtQuick
import Lirafon

// A disc with an icon at 0.42 of its size.
Rectangle {
    id: root

    property string icon
    property color iconColor: Theme.palette.brand
    property color backgroundColor: Theme.palette.brandSoft
    property real size: 84

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: backgroundColor

    AppIcon {
        anchors.centerIn: parent
        name: root.icon
        size: root.size * 0.42
        color: root.iconColor
    }
}
