import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// One row of a settings group: the icon on a soft brand square, the title over an optional
// subtitle, and at the end the trailing text, or a chevron when the row leads somewhere. Only an
// `interactive` row reacts (it takes the focus and emits `clicked`).
T.AbstractButton {
    id: root

    property string iconName
    property string title
    // Left out when empty.
    property string subtitle
    // Left out when empty.
    property string trailing
    property bool interactive: false
    // Set by the group: a divider above every tile but its first, and the card's corners on the
    // first and the last.
    property bool dividerAbove: false
    property bool roundTop: true
    property bool roundBottom: true

    Layout.fillWidth: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(60, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 10
    bottomPadding: 10
    hoverEnabled: interactive
    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    text: title
    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    Accessible.name: subtitle === "" ? title : title + ", " + subtitle
    Accessible.description: trailing

    background: Item {
        // The hover, press and keyboard-focus wash, rounded like the card where the row ends the
        // group; one layer, so that its pieces do not add up where they overlap.
        Item {
            objectName: "tileWash"
            anchors.fill: parent
            visible: root.interactive
            opacity: root.pressed || root.visualFocus ? 0.10 : root.hovered ? 0.04 : 0
            layer.enabled: opacity > 0

            Behavior on opacity {
                NumberAnimation { duration: 120 }
            }

            Rectangle {
                anchors.fill: parent
                radius: 20
                color: Theme.palette.text
            }

            Rectangle {
                visible: !root.roundTop
                width: parent.width
                height: parent.height / 2
                color: Theme.palette.text
            }

            Rectangle {
                visible: !root.roundBottom
                y: parent.height / 2
                width: parent.width
                height: parent.height / 2
                color: Theme.palette.text
            }
        }

        // Indented past the icon, from the start edge (mirrored right to left).
        Rectangle {
            visible: root.dividerAbove
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 60
            height: 1
            color: Theme.palette.divider
        }
    }

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 32
            implicitHeight: 32
            radius: 12
            color: Qt.alpha(Theme.palette.brand, 0.12)

            AppIcon {
                anchors.centerIn: parent
                name: root.iconName
                size: 18
                color: Theme.palette.brand
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            AppText {
                objectName: "tileTitle"
                Layout.fillWidth: true
                // Lines keep to the start edge whatever their script (a maker's Latin name in Arabic).
                horizontalAlignment: Text.AlignLeft
                text: root.title
                textStyle: Theme.typography.titleMedium
                color: Theme.palette.text
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "tileSubtitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: root.subtitle !== ""
                text: root.subtitle
                textStyle: Theme.typography.bodySmall
                wrapMode: Text.Wrap
            }
        }

        AppText {
            objectName: "tileTrailing"
            Layout.alignment: Qt.AlignVCenter
            Layout.maximumWidth: root.availableWidth * 0.45
            visible: root.trailing !== ""
            text: root.trailing
            textStyle: Theme.typography.bodyMedium
            color: Theme.palette.textMuted
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        AppIcon {
            Layout.alignment: Qt.AlignVCenter
            visible: root.trailing === "" && root.interactive
            name: "chevron_right"
            size: 20
            color: Theme.palette.textMuted
        }
    }
}
