import QtQuick
import QtQuick.Layouts
import Lirafon

// A screen's top bar on the page background: an optional leading control (a back button), the
// title at the start in the large title style, then the actions at the end. Icon buttons in it
// take the text colour (`iconColor: Theme.palette.text`).
Rectangle {
    id: root

    property string title
    // The control before the title, when there is one.
    property alias leading: leadingRow.data
    // The action controls, in order from the start.
    property alias actions: actionRow.data

    implicitHeight: 56
    color: Theme.palette.background

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: leadingRow.children.length > 0 ? 4 : 16
        anchors.rightMargin: 8
        spacing: 0

        Row {
            id: leadingRow
            visible: children.length > 0
            Layout.rightMargin: 8
        }

        AppText {
            objectName: "appBarTitle"
            Layout.fillWidth: true
            text: root.title
            textStyle: Theme.typography.titleLarge
            // At the start side in both directions, beside the leading item, even when the
            // title's own script runs the other way (a French title in Arabic).
            horizontalAlignment: Text.AlignLeft
            maximumLineCount: 1
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Row {
            id: actionRow
            spacing: 0
        }
    }
}
