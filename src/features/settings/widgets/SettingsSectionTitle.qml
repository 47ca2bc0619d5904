import QtQuick
import QtQuick.Layouts
import Lirafon

// The caption of a settings section: in capitals, muted, slightly in from the start edge.
AppText {
    property string caption

    objectName: "settingsSectionTitle"
    Layout.fillWidth: true
    text: caption.toUpperCase()
    textStyle: Theme.typography.labelSmall
    color: Theme.palette.textMuted
    // At the start edge in either direction, a Latin caption too.
    horizontalAlignment: Text.AlignLeft
    leftPadding: LayoutMirroring.enabled ? 0 : 4
    rightPadding: LayoutMirroring.enabled ? 4 : 0
    bottomPadding: 8
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: caption
}
