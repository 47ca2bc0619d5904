import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lirafon

// The introduction: six pages, a skip button, a next button that starts the app on the last
// page, and a page indicator.
Rectangle {
    id: screen

    property int page: 0
    property bool finishing: false
    readonly property bool onLastPage: page === 5

    color: Theme.palette.background

    readonly property var slides: [
        { title: "onb.1.title", body: "onb.1.body", icon: "", satellites: [] },
        { title: "onb.2.title", body: "onb.2.body", icon: "record_voice_over", satellites: ["translate", "speed", "graphic_eq"] },
        { title: "onb.3.title", body: "onb.3.body", icon: "library_add", satellites: ["folder_open", "document_scanner", "content_paste"] },
        { title: "onb.4.title", body: "onb.4.body", icon: "headphones", satellites: ["play_arrow", "bedtime", "notifications_active"] },
        { title: "onb.5.title", body: "onb.5.body", icon: "touch_app", satellites: ["bookmark_add", "edit_note", "quiz"] },
        { title: "onb.6.title", body: "onb.6.body", icon: "mic", satellites: ["graphic_eq", "record_voice_over", "lock"] }
    ]

    function next() {
        if (onLastPage)
            finish();
        else
            pager.incrementCurrentIndex();
    }

    // Stores the completion once, however often it is asked for.
    function finish() {
        if (finishing)
            return;
        finishing = true;
        Onboarding.finish();
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 520)
        height: parent.height
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 52

            AppTextButton {
                objectName: "skipButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.tr("onb.skip")
                enabled: !screen.onLastPage
                onClicked: screen.finish()
                opacity: screen.onLastPage ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 180 } }
            }
        }

        SwipeView {
            id: pager
            objectName: "pager"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            onCurrentIndexChanged: screen.page = currentIndex

            Repeater {
                model: screen.slides
                OnboardingSlide {
                    required property var modelData
                    required property int index
                    slide: modelData
                    showLogo: index === 0
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 16
            Repeater {
                model: 6
                Rectangle {
                    required property int index
                    readonly property bool current: index === screen.page
                    width: current ? 22 : 7
                    height: 7
                    radius: 3.5
                    color: current ? Theme.palette.brand : Theme.palette.border
                    Behavior on width { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
                    Behavior on color { ColorAnimation { duration: 260; easing.type: Easing.OutCubic } }
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            // 3 px on each side of every pill.
            spacing: 6
        }

        PrimaryButton {
            objectName: "nextButton"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            expanded: true
            text: screen.onLastPage ? Strings.tr("onb.start") : Strings.tr("onb.next")
            iconName: screen.onLastPage ? "arrow_forward" : ""
            loading: screen.finishing
            onClicked: screen.next()
        }

        Text {
            objectName: "pageCounter"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            text: (screen.page + 1) + " / 6"
            textFormat: Text.PlainText
            color: Theme.palette.textMuted
            font.pixelSize: Theme.typography.labelSmall.size
        }
    }
}
