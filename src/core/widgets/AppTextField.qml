import QtQuick
import QtQuick.Templates as T
import Lirafon

// A one-line text field of the theme.
T.TextField {
    id: root

    property bool error: false

    implicitWidth: Math.max(200, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight, Theme.typography.bodyLarge.size * Theme.typography.bodyLarge.lineHeight) + topPadding + bottomPadding
    padding: 16
    font.pointSize: Theme.typography.bodyLarge.size * Theme.pointsPerPixel
    color: Theme.palette.text
    selectionColor: Theme.palette.brandSoft
    selectedTextColor: Theme.palette.text
    verticalAlignment: TextInput.AlignVCenter

    background: FieldFrame {
        control: root
        error: root.error
    }
}
