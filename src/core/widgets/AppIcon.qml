import QtQuick
import Lirafon

// An icon of assets/icons by name, outlined or filled, in one colour.
SvgIcon {
    property real size: 22

    implicitWidth: size
    implicitHeight: size
    color: Theme.palette.textSecondary
    Accessible.ignored: true
}
