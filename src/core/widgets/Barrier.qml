import QtQuick
import Lirafon

// What lies behind dialogs and sheets: the shadow colour at 46 %.
Rectangle {
    readonly property color shade: Theme.palette.shadow

    color: Qt.rgba(shade.r, shade.g, shade.b, 0.46)
}
