import QtQuick
import QtQuick.Shapes
import Lirafon

// The picture of a slide in an s × s square: a soft disc of brand light, the logo or the slide's
// icon on a brand-gradient circle in the centre, and up to three small satellite icons around it.
// Decorative only.
Item {
    id: illustration

    property real size: 200
    // No icon: the logo.
    property string icon
    property var satellites: []
    readonly property real centre: size * 0.62
    readonly property real satelliteSize: size * 0.22
    // Where each satellite's centre sits in the square, from -1 (left, top) to 1 (right, bottom).
    // These places do not turn round in a mirrored layout.
    readonly property var places: [Qt.point(-0.95, -0.55), Qt.point(0.98, -0.2), Qt.point(-0.6, 0.95)]

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    // Brand at 22 % in the middle, fading to nothing at the edge.
    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: illustration.size / 2
                centerY: illustration.size / 2
                centerRadius: illustration.size / 2
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0; color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g, Theme.palette.brand.b, 0.22) }
                GradientStop { position: 1; color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g, Theme.palette.brand.b, 0) }
            }
            PathAngleArc {
                centerX: illustration.size / 2
                centerY: illustration.size / 2
                radiusX: illustration.size / 2
                radiusY: illustration.size / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Image {
        objectName: "illustrationLogo"
        visible: illustration.icon === ""
        anchors.centerIn: parent
        width: illustration.centre
        height: illustration.centre
        source: "qrc:/assets/images/lirafon_logo.png"
        // The logo's own corners are rounded.
        sourceSize.width: width * 2
        sourceSize.height: height * 2
    }

    Item {
        objectName: "illustrationCentre"
        visible: illustration.icon !== ""
        anchors.centerIn: parent
        width: illustration.centre
        height: illustration.centre

        AppShadow {
            anchors.fill: parent
            shadows: Theme.glow(Theme.palette.brand)
            radius: width / 2
        }

        BrandGradient {
            anchors.fill: parent
            radius: width / 2
        }

        AppIcon {
            anchors.centerIn: parent
            name: illustration.icon
            size: illustration.centre * 0.44
            color: Theme.palette.onBrand
        }
    }

    Repeater {
        model: Math.min(3, illustration.satellites.length)

        Item {
            required property int index
            objectName: "satellite" + index
            width: illustration.satelliteSize
            height: illustration.satelliteSize
            x: (illustration.places[index].x + 1) / 2 * illustration.size - width / 2
            y: (illustration.places[index].y + 1) / 2 * illustration.size - height / 2

            AppShadow {
                anchors.fill: parent
                shadows: Theme.cardShadow(Theme.palette.shadow, Theme.dark)
                radius: width / 2
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.palette.card
                border.width: 1
                border.color: Theme.palette.border
            }

            AppIcon {
                anchors.centerIn: parent
                name: illustration.satellites[parent.index]
                size: illustration.size * 0.1
                color: Theme.palette.brand
            }
        }
    }
}
