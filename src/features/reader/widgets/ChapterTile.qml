import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// One chapter: its number, its title and its length; the current one in the brand colour with
// the share read and a speaker.
T.AbstractButton {
    id: root

    required property int position
    required property string title
    required property int startOffset
    required property int endOffset
    property bool current: false

    objectName: "chapterTile"
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: title
    implicitHeight: Math.max(56, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 20
    rightPadding: 20
    topPadding: 12
    bottomPadding: 12
    Accessible.role: Accessible.Button
    Accessible.name: (position + 1) + ". " + title
    Accessible.selected: current
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Item {
        PressOverlay {
            anchors.fill: parent
            control: root
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            visible: root.visualFocus
            radius: 12
            color: "transparent"
            border.width: 2
            border.color: Theme.palette.brand
        }
    }

    contentItem: RowLayout {
        spacing: 16

        AppText {
            objectName: "chapterNumber"
            Layout.minimumWidth: 24
            text: root.position + 1
            textStyle: Theme.typography.titleMedium
            color: root.current ? Theme.palette.brand : Theme.palette.textMuted
            horizontalAlignment: Text.AlignHCenter
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            AppText {
                objectName: "chapterTitle"
                Layout.fillWidth: true
                text: root.title
                textStyle: Theme.typography.bodyLarge
                color: root.current ? Theme.palette.brand : Theme.palette.text
                font.weight: root.current ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Rectangle {
                objectName: "chapterProgress"
                Layout.fillWidth: true
                visible: root.current
                implicitHeight: 4
                radius: 2
                color: Theme.palette.sunken
                // The share read; a property so that it can be read back.
                readonly property real value: root.current
                                              ? ReaderViews.progressIn(root.startOffset, root.endOffset, Player.position)
                                              : 0

                Rectangle {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width * parent.value
                    radius: 2
                    color: Theme.palette.brand
                }
            }

            AppText {
                objectName: "chapterLength"
                Layout.fillWidth: true
                visible: !root.current
                text: ReaderViews.chapterLengthLabel(root.endOffset - root.startOffset)
                textStyle: Theme.typography.bodySmall
                color: Theme.palette.textMuted
            }
        }

        AppIcon {
            objectName: "chapterSpeaker"
            visible: root.current
            name: "volume_up"
            size: 22
            color: Theme.palette.brand
        }
    }
}
