import QtQuick
import QtQuick.Layouts
import Lirafon

// An information box. By default in the info colours, the form the pages use.
NoticeBox {
    id: root

    property string message

    AppText {
        Layout.fillWidth: true
        text: root.message
        textStyle: Theme.typography.bodySmall
        color: Theme.palette.textSecondary
        wrapMode: Text.Wrap
    }
}
