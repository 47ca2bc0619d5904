import QtQuick
import Lirafon

// An icon of assets/icons by name, outlined or filled, in one colour. Icons that point along the
// reading direction (forward and back arrows, chevrons) turn round in a mirrored layout.
// Assistive technology does not see it: an item without Accessible properties is left out of
// the accessible tree, so it needs no attached object to be ignored.
SvgIcon {
    id: root

    property real size: 22

    function pointsAlongText(icon) {
        switch (icon) {
        case "arrow_forward":
        case "arrow_back":
        case "arrow_forward_ios":
        case "arrow_back_ios":
        case "chevron_left":
        case "chevron_right":
        case "navigate_next":
        case "navigate_before":
        case "first_page":
        case "last_page":
            return true
        }
        return false
    }

    implicitWidth: size
    implicitHeight: size
    color: Theme.palette.textSecondary
    // The name first: reading the mirroring builds an attached object, which most icons never need.
    mirrored: pointsAlongText(name) && LayoutMirroring.enabled
}
