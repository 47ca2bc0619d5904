import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// A full-width switch between segments of equal width, at least 48 high, without check marks.
// `segments` lists { icon, label, objectName } entries; `currentIndex` is the chosen one, which the
// owner sets from its state in `onActivated`. The chosen segment takes the soft brand fill and the
// brand colour. Tab reaches each segment; Space or Enter chooses it.
Item {
    id: root

    property var segments: []
    property int currentIndex: 0

    signal activated(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(48, row.implicitHeight)

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: root.segments

            T.AbstractButton {
                id: segment

                required property var modelData
                required property int index
                readonly property bool selected: index === root.currentIndex
                readonly property color contentColor: selected ? Theme.palette.brand : Theme.palette.textSecondary
                // Where the switch's outer corners are: the visual left or right end.
                readonly property bool onLeft: x < root.width / 2

                objectName: modelData.objectName || ""
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                leftPadding: 12
                rightPadding: 12
                text: modelData.label
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: selected
                onClicked: root.activated(index)

                // Only the outer corners are rounded: the shape runs past the inner edge, clipped.
                background: Item {
                    clip: true

                    Rectangle {
                        x: segment.onLeft ? 0 : -radius
                        width: parent.width + radius
                        height: parent.height
                        radius: height / 2
                        color: segment.selected ? Theme.palette.brandSoft : "transparent"

                        Behavior on color {
                            ColorAnimation { duration: 180 }
                        }

                        PressOverlay {
                            showsFocus: false
                            anchors.fill: parent
                            radius: parent.radius
                            control: segment
                        }
                    }

                    // The ring goes inside the segment: outside, the switch's outline and its
                    // neighbour would cut it.
                    FocusRing {
                        control: segment
                        anchors.margins: 3
                        radius: height / 2
                    }
                }

                contentItem: Item {
                    implicitWidth: content.implicitWidth
                    implicitHeight: content.implicitHeight

                    RowLayout {
                        id: content
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        spacing: 8

                        AppIcon {
                            name: segment.modelData.icon
                            size: 18
                            color: segment.contentColor
                        }

                        AppText {
                            Layout.fillWidth: true
                            Layout.maximumWidth: Math.ceil(implicitWidth)
                            text: segment.text
                            textStyle: Theme.typography.labelLarge
                            color: segment.contentColor
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    // The outline over the segments, with a divider between each two.
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Theme.palette.border
    }

    Repeater {
        model: Math.max(0, root.segments.length - 1)

        Rectangle {
            required property int index
            x: Math.round(root.width * (index + 1) / root.segments.length)
            width: 1
            height: root.height
            color: Theme.palette.border
        }
    }
}
