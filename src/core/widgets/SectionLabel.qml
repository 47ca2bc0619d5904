import QtQuick
import QtQuick.Layouts
import Lirafon

// The caption above a group of a sheet or page.
AppText {
    property string caption

    Layout.fillWidth: true
    text: caption.toUpperCase()
    textStyle: Theme.typography.labelSmall
    color: Theme.palette.textMuted
    bottomPadding: 12
    wrapMode: Text.Wrap
}
