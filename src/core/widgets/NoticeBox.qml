import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The rounded box of the notices: an 18 px icon, a 12 px gap, then the notice's own content.
T.Control {
    id: root

    default property alias content: row.data
    property string iconName: "info"
    property color iconColor: Theme.palette.info
    property color backgroundColor: Theme.palette.infoSoft

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 12

    background: Rectangle {
        radius: 16
        color: root.backgroundColor
    }

    contentItem: RowLayout {
        id: row
        spacing: 12

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: root.iconName
            size: 18
            color: root.iconColor
        }
    }
}
