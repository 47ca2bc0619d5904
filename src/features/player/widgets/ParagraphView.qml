import QtQuick
import QtQuick.Layouts
import Lirafon

// One paragraph of the reading surface: its text in the reading settings' style, the spoken word
// or the search match emphasised, its marks (highlight tint, bookmark bar, notes line). A tap
// moves the reading here; a long press or a right-click asks for the paragraph's actions.
Item {
    id: view

    required property int index
    required property int offset
    required property string text
    required property bool active
    required property string emphasisKind
    required property int emphasisStart
    required property int emphasisEnd
    required property string highlight
    required property bool bookmarked
    required property int noteCount
    property bool playing: false

    readonly property var settings: Reader.settings
    readonly property string marksLabel: PlayerLabels.current.marksLabel(bookmarked, highlight, noteCount)

    signal tapped()
    signal actionsRequested()

    implicitHeight: box.implicitHeight + 6

    Accessible.role: Accessible.Paragraph
    Accessible.name: marksLabel !== "" ? marksLabel : text
    Accessible.selected: active

    Rectangle {
        id: box
        objectName: "paragraphBox"
        width: parent.width
        implicitHeight: column.implicitHeight + 20
        radius: 16
        color: view.highlight !== "" ? Theme.highlightBackground(view.highlight)
             : view.active && view.playing ? Theme.palette.brandSoft : "transparent"

        Behavior on color {
            ColorAnimation { duration: 260; easing.type: Easing.OutCubic }
        }

        Rectangle {
            objectName: "bookmarkBar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            width: 3
            radius: 1.5
            color: Theme.palette.brand
            opacity: view.bookmarked ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
            }
        }

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 6

            Text {
                objectName: "paragraphText"
                Layout.fillWidth: true
                readonly property bool emphasised: view.emphasisKind !== ""
                textFormat: emphasised ? Text.RichText : Text.PlainText
                text: emphasised
                      ? PlayerLabels.current.emphasised(view.text, view.emphasisStart, view.emphasisEnd,
                                                        view.emphasisKind === "spoken" ? Theme.palette.brand : Theme.palette.onBrand,
                                                        view.emphasisKind === "search" ? Theme.palette.brand : "transparent")
                      : view.text
                wrapMode: Text.Wrap
                font.pixelSize: Theme.typography.bodyLarge.size * view.settings.textScale
                font.family: view.settings.fontFamily !== "" ? view.settings.fontFamily : Qt.application.font.family
                lineHeightMode: Text.ProportionalHeight
                lineHeight: view.settings.lineHeight
                color: view.active ? Theme.palette.text : Theme.palette.textSecondary
                horizontalAlignment: view.settings.justify ? Text.AlignJustify : Text.AlignLeft
            }

            RowLayout {
                objectName: "notesLine"
                visible: view.noteCount > 0
                spacing: 6

                AppIcon {
                    name: "sticky_note_2"
                    size: 14
                    color: Theme.palette.textMuted
                }

                AppText {
                    text: Strings.plural("player.marks.notes", view.noteCount)
                    textStyle: Theme.typography.bodySmall
                    color: Theme.palette.textMuted
                }
            }
        }

        TapHandler {
            onTapped: view.tapped()
            onLongPressed: view.actionsRequested()
        }

        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: view.actionsRequested()
        }
    }

    Keys.onMenuPressed: view.actionsRequested()
}
