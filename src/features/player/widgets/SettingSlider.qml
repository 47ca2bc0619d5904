import QtQuick
import QtQuick.Layouts
import Lirafon

// One slider of the voice sheet, between an icon for less and an icon for more.
RowLayout {
    id: row

    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    property alias valueLabel: slider.valueLabel
    property alias accessibleName: slider.accessibleName
    property string lessIcon
    property string moreIcon

    signal userMoved(real value)

    spacing: 8
    // Left to right in every language, as the transport row: the slider would otherwise follow
    // the locale while its icons, in a sheet outside the mirrored window, would not.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    AppIcon {
        name: row.lessIcon
        size: 20
    }

    AppSlider {
        id: slider
        Layout.fillWidth: true
        onUserMoved: value => row.userMoved(value)
    }

    AppIcon {
        name: row.moreIcon
        size: 20
    }
}
