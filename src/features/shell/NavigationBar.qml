import QtQuick
import QtQuick.Layouts
import Lirafon

// The bottom navigation bar of narrow windows, with a 1-px top border. Each destination's label
// is also its tooltip; the labels show only when each fits in a quarter of the bar, measured in
// the label-medium style at the capped text scale that they are drawn at.
Rectangle {
    id: bar
    objectName: "navigationBar"

    property var destinations: []
    property int currentIndex: 0
    // The text scale its labels are drawn and measured at.
    property real labelScale: 1
    readonly property bool labelsFit: destinations.every(d => measure.advanceWidth(Strings.tr(d.label)) <= width / 4)

    signal selected(int index)

    implicitHeight: 68
    color: Theme.palette.surface

    FontMetrics {
        id: measure
        readonly property textStyle style: Theme.typographyAt(bar.labelScale).labelMedium
        font.pointSize: style.size * Theme.pointsPerPixel
        font.weight: style.weight
        font.letterSpacing: style.letterSpacing
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.palette.divider
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0

        Repeater {
            model: bar.destinations

            NavigationDestination {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                Layout.fillHeight: true
                // A quarter of the bar each: the label's room is the whole cell.
                Layout.preferredWidth: 1
                leftPadding: 0
                rightPadding: 0
                // The bar's cells meet each other and the window's edges: the state layer keeps
                // 6 from them, so the focus ring round it shows whole.
                leftInset: 6
                rightInset: 6
                topInset: 6
                bottomInset: 6
                label: Strings.tr(modelData.label)
                iconName: modelData.icon
                labelStyle: Theme.typographyAt(bar.labelScale).labelSmall
                tooltip: label
                selected: bar.currentIndex === index
                showLabel: bar.labelsFit
                onClicked: bar.selected(index)
            }
        }
    }
}
