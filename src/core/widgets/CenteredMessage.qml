import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The shared layout of the full-page state views: glyph, title, optional message and actions,
// centred and scrollable, entering with a fade and a rise.
Flickable {
    id: root

    property Item glyph: null
    property string title
    // None when undefined.
    property var message
    // The action buttons to show; none gives no button row.
    property var actions: []
    readonly property bool hasMessage: message !== undefined && message !== null

    clip: true
    contentWidth: width
    contentHeight: Math.max(height, entrance.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {}

    FadeSlideIn {
        id: entrance
        x: (root.width - width) / 2
        y: (root.contentHeight - height) / 2
        width: Math.min(implicitWidth, root.width - 48)

        ColumnLayout {
            spacing: 0

            T.Control {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                contentItem: root.glyph
            }

            AppText {
                objectName: "messageTitle"
                Layout.fillWidth: true
                Layout.topMargin: 20
                text: root.title
                textStyle: Theme.typography.headlineSmall
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "messageText"
                Layout.fillWidth: true
                Layout.maximumWidth: 380
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                visible: root.hasMessage
                text: root.hasMessage ? root.message : ""
                textStyle: Theme.typography.bodyMedium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            WrapRow {
                objectName: "messageActions"
                Layout.fillWidth: true
                Layout.topMargin: 24
                visible: root.actions.length > 0
                items: root.actions
            }
        }
    }
}
