import QtQuick
import Lirafon

// A one-line search field: the search icon at the start and, while it holds text, a clear button
// ("Effacer") at the end, mirrored right to left. The clear button empties the field and keeps
// the focus in it; the owner reads every change, the clearing too, from `textChanged`.
AppTextField {
    id: field

    readonly property bool rightToLeft: Strings.isRightToLeft
    readonly property real iconRoom: 44

    leftPadding: rightToLeft ? (text !== "" ? iconRoom : 16) : iconRoom
    rightPadding: rightToLeft ? iconRoom : (text !== "" ? iconRoom : 16)
    EnterKey.type: Qt.EnterKeySearch

    AppIcon {
        x: field.rightToLeft ? field.width - width - 14 : 14
        anchors.verticalCenter: parent.verticalCenter
        name: "search"
        size: 20
        color: Theme.palette.textMuted
    }

    AppIconButton {
        objectName: "clearSearch"
        x: field.rightToLeft ? 4 : field.width - width - 4
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text !== ""
        iconName: "close"
        iconSize: 18
        tooltip: Strings.tr("library.clear")
        onClicked: {
            field.clear()
            field.forceActiveFocus()
        }
    }
}
