import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The pill that brings the reading surface back to the paragraph being read.
T.AbstractButton {
    id: root

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: Strings.tr("player.backToReading")
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 16
    rightPadding: 18
    topPadding: 10
    bottomPadding: 10
    scale: pressed ? 0.96 : 1

    Behavior on scale {
        NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
    }

    background: Item {
        AppShadow {
            anchors.fill: parent
            radius: height / 2
            shadows: Theme.raised(Theme.palette.shadow, Theme.dark)
        }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.palette.brand
            border.width: root.visualFocus ? 2 : 0
            border.color: Theme.palette.onBrand

            PressOverlay {
                showsFocus: false
                anchors.fill: parent
                radius: parent.radius
                control: root
            }
        }
    }

    contentItem: RowLayout {
        spacing: 8

        AppIcon {
            name: "center_focus_strong"
            size: 18
            color: Theme.palette.onBrand
        }

        AppText {
            text: root.text
            textStyle: Theme.typography.labelLarge
            color: Theme.palette.onBrand
        }
    }
}
