import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// One page of the introduction: the illustration, 32 px, the title, 12 px and the body, centred
// in a column that scrolls when the page is too short for it.
Flickable {
    id: slideView

    property var slide
    property bool showLogo: false
    // The illustration takes 0.48 of the page height, within 150 and 260 pixels.
    readonly property real illustrationSize: Math.max(150, Math.min(260, height * 0.48))

    contentWidth: width
    contentHeight: Math.max(height, content.implicitHeight)
    // Only a page taller than its area scrolls; the others leave the wheel to the pager.
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: content
        width: slideView.width - 48
        x: 24
        y: Math.max(0, (slideView.height - implicitHeight) / 2)
        spacing: 0

        OnboardingIllustration {
            objectName: "illustration"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: size
            Layout.preferredHeight: size
            size: slideView.illustrationSize
            icon: slideView.showLogo ? "" : slideView.slide.icon
            satellites: slideView.slide.satellites
        }
        AppText {
            objectName: "slideTitle"
            Layout.fillWidth: true
            Layout.topMargin: 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.tr(slideView.slide.title)
            textStyle: Theme.typography.headlineSmall
        }
        AppText {
            objectName: "slideBody"
            Layout.fillWidth: true
            Layout.topMargin: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.tr(slideView.slide.body)
            textStyle: Theme.typography.bodyLarge
            color: Theme.palette.textSecondary
        }
    }
}
