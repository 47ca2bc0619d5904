import QtQuick
import Lirafon

// The picture of a slide: a soft brand glow, the logo or the slide's icon in the centre, and up
// to three small satellite icons around it. Decorative only.
Item {
    id: illustration

    property real size: 200
    // No icon: the logo.
    property string icon
    property var satellites: []
    readonly property real centre: size * 0.62

    width: size
    height: size
    Accessible.ignored: true

    Canvas {
        id: glow
        anchors.fill: parent
        readonly property color brand: Theme.palette.brand
        onBrandChanged: requestPaint()
        onWidthChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            const half = width / 2;
            context.reset();
            const gradient = context.createRadialGradient(half, half, 0, half, half, half);
            gradient.addColorStop(0, Qt.alpha(brand, 0.22));
            gradient.addColorStop(1, Qt.alpha(brand, 0));
            context.fillStyle = gradient;
            context.beginPath();
            context.arc(half, half, half, 0, 2 * Math.PI);
            context.fill();
        }
    }

    Image {
        visible: illustration.icon === ""
        anchors.centerIn: parent
        width: illustration.centre
        height: illustration.centre
        source: "qrc:/assets/images/lirafon_logo.png"
        // The logo's own corners are rounded.
        sourceSize.width: width * 2
        sourceSize.height: height * 2
    }

    Rectangle {
        visible: illustration.icon !== ""
        anchors.centerIn: parent
        width: illustration.centre
        height: illustration.centre
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.palette.brand }
            GradientStop { position: 1.0; color: Theme.palette.brandAccent }
        }
        AppIcon {
            anchors.centerIn: parent
            name: illustration.icon
            size: illustration.centre * 0.44
            color: Theme.palette.onBrand
        }
    }

    // Relative places of the satellites in the square, from -1 (left, top) to 1 (right, bottom).
    readonly property var places: [Qt.point(-0.95, -0.55), Qt.point(0.98, -0.2), Qt.point(-0.6, 0.95)]

    Repeater {
        model: Math.min(3, illustration.satellites.length)
        Rectangle {
            required property int index
            readonly property real diameter: illustration.size * 0.22
            width: diameter
            height: diameter
            radius: diameter / 2
            x: (illustration.places[index].x + 1) / 2 * illustration.size - diameter / 2
            y: (illustration.places[index].y + 1) / 2 * illustration.size - diameter / 2
            color: Theme.palette.card
            border.color: Theme.palette.border
            AppIcon {
                anchors.centerIn: parent
                name: illustration.satellites[parent.index]
                size: illustration.size * 0.1
                color: Theme.palette.brand
            }
        }
    }
}
