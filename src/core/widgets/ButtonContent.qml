import QtQuick
import QtQuick.Layouts
import Lirafon

// The centred row of a button: a spinner while loading, else the icon when there is one, then the
// label cut with an ellipsis. The gap follows the spinner or icon only.
Item {
    id: root

    property string text
    property string iconName: ""
    property real iconSize: 20
    property bool loading: false
    property real gap: 12
    property color color: Theme.palette.text

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width)
        spacing: root.gap

        ProgressRing {
            visible: root.loading
            size: 18
            stroke: 2.2
            color: root.color
        }

        AppIcon {
            visible: !root.loading && root.iconName !== ""
            name: root.iconName
            size: root.iconSize
            color: root.color
        }

        AppText {
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: root.text
            textStyle: Theme.typography.labelLarge
            color: root.color
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
