import QtQuick
import QtQuick.Layouts
import Lirafon

// A kept failure inside a page. It does not remove itself: its owner hides it when the close
// button runs `dismissAction`.
NoticeBox {
    id: root

    property string title
    // None when undefined.
    property var message
    property var dismissAction: null
    // "warning" or "info".
    property string tone: "warning"
    readonly property bool warning: tone !== "info"
    readonly property bool hasMessage: message !== undefined && message !== null

    iconName: warning ? "error" : "info"
    iconColor: warning ? Theme.palette.warning : Theme.palette.info
    backgroundColor: warning ? Theme.palette.warningSoft : Theme.palette.infoSoft

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: root.title
            textStyle: Theme.typography.bodyMedium
            color: Theme.palette.text
            wrapMode: Text.Wrap
        }

        AppText {
            objectName: "noticeMessage"
            Layout.fillWidth: true
            Layout.topMargin: 2
            visible: root.hasMessage
            text: root.hasMessage ? root.message : ""
            textStyle: Theme.typography.bodySmall
            wrapMode: Text.Wrap
        }
    }

    AppIconButton {
        objectName: "noticeClose"
        Layout.alignment: Qt.AlignTop
        iconName: "close"
        iconSize: 18
        tooltip: "Masquer"
        enabled: typeof root.dismissAction === "function"
        onClicked: root.dismissAction()
    }
}
