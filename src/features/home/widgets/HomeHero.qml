import QtQuick
import QtQuick.Layouts
import Lirafon

// The invitation at the top of the home screen: the sound wave (left out when compact), the
// title and its line of explanation.
ColumnLayout {
    id: root

    property bool compact: false

    spacing: 0

    HomeSoundWave {
        Layout.fillWidth: true
        Layout.bottomMargin: 24
        visible: !root.compact
    }

    AppText {
        objectName: "heroTitle"
        Layout.fillWidth: true
        text: Strings.tr("home.heroTitle")
        textStyle: Theme.typography.displaySmall
        lineHeight: textStyle.size * 1.1
        wrapMode: Text.Wrap
    }

    AppText {
        Layout.topMargin: 12
        Layout.fillWidth: true
        Layout.maximumWidth: 440
        text: Strings.tr("home.heroBody", { app: "Lirafon" })
        textStyle: Theme.typography.bodyLarge
        color: Theme.palette.textMuted
        wrapMode: Text.Wrap
    }
}
