import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lirafon

// One page of the introduction: the illustration, the title and the body, centred.
Flickable {
    id: slideView

    property var slide
    property bool showLogo: false
    // The illustration takes 0.48 of the page height, within 150 and 260 pixels.
    readonly property real illustrationSize: Math.max(150, Math.min(260, height * 0.48))

    contentHeight: Math.max(height, content.implicitHeight)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: content
        width: slideView.width - 48
        x: 24
        y: Math.max(0, (slideView.height - implicitHeight) / 2)
        spacing: 0

        OnboardingIllustration {
            Layout.alignment: Qt.AlignHCenter
            size: slideView.illustrationSize
            icon: slideView.showLogo ? "" : slideView.slide.icon
            satellites: slideView.slide.satellites
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: Strings.tr(slideView.slide.title)
            color: Theme.palette.text
            font.pixelSize: Theme.typography.headlineSmall.size
            font.weight: Theme.typography.headlineSmall.weight
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: Strings.tr(slideView.slide.body)
            color: Theme.palette.textSecondary
            font.pixelSize: Theme.typography.bodyLarge.size
            lineHeight: Theme.typography.bodyLarge.lineHeight
        }
    }
}
