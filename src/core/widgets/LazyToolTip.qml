import QtQuick
import Lirafon

// The theme's tooltip for `control`, built the first time it is to show and kept from then on,
// so a control that is never hovered pays for an empty item only.
Loader {
    id: root

    required property Item control
    property string text
    // Whether it shows now (after the tooltip's delay), e.g. while the control is hovered.
    property bool shown: false

    // Built on its first showing (a hover, which comes after the control is made), then kept. By address, so
    // that no control's file makes the tooltip's type load before one is hovered.
    onShownChanged: if (shown && status === Loader.Null)
        setSource("AppToolTip.qml", {
                      parent: root.control,
                      text: Qt.binding(() => root.text),
                      visible: Qt.binding(() => root.shown)
                  })
}
