import QtQuick
import Lirafon

// The page of a location that matches no route: the location itself, so it can be reported.
Rectangle {
    property var route
    color: Theme.palette.background

    AppText {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: route ? route.path : ""
        textStyle: Theme.typography.bodyMedium
        color: Theme.palette.textSecondary
    }
}
