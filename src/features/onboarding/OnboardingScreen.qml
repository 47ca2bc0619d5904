import QtQuick
import QtQuick.Layouts
import Lirafon

// The introduction: six pages, a skip button, a next button that starts the app on the last
// page, and a page indicator. The pages turn by swiping, with the next button, with the arrow
// keys (mirrored in a right-to-left layout) and with the mouse wheel.
Rectangle {
    id: screen

    // The page that fills most of the pager, also during a swipe or a turn.
    property int page: 0
    property bool finishing: false
    readonly property bool onLastPage: page === pageCount - 1
    readonly property int pageCount: slides.length
    readonly property int turnMs: 420

    color: Theme.palette.background
    focus: true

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
            pager.turnBy(1);
    }

    // Stores the completion once, however often it is asked for.
    function finish() {
        if (finishing)
            return;
        finishing = true;
        Onboarding.finish();
    }

    // Right turns forward and Left back; the other way round in a mirrored layout.
    Keys.onRightPressed: pager.turnBy(LayoutMirroring.enabled ? -1 : 1)
    Keys.onLeftPressed: pager.turnBy(LayoutMirroring.enabled ? 1 : -1)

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

        ListView {
            id: pager
            objectName: "pager"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: false
            clip: true
            // Every page stays built, so a turn never waits for one.
            cacheBuffer: Math.max(1, width) * screen.pageCount
            model: screen.slides

            // The page a turn goes to; the page shown when no turn runs.
            property int target: 0
            // Wheel rotation not yet turned into a page, in eighths of a degree.
            property real pendingWheel: 0
            readonly property int shownPage: indexAt(contentX + width / 2, height / 2)

            onShownPageChanged: {
                if (shownPage >= 0)
                    screen.page = shownPage;
            }
            onMovementStarted: turn.stop()
            onMovementEnded: target = screen.page
            // A resized window keeps the page in place.
            onWidthChanged: {
                turn.stop();
                positionViewAtIndex(target, ListView.Beginning);
            }

            // Where the view stands when it shows a page (a mirrored view runs from the right).
            function pageX(index) {
                const item = itemAtIndex(index);
                return item ? item.x : contentX;
            }

            function turnBy(step) {
                const to = Math.max(0, Math.min(screen.pageCount - 1, (turn.running ? target : screen.page) + step));
                if (to === target && !turn.running && screen.page === to)
                    return;
                target = to;
                turn.stop();
                turn.to = pageX(to);
                turn.start();
            }

            NumberAnimation {
                id: turn
                target: pager
                property: "contentX"
                duration: screen.turnMs
                easing.type: Easing.OutQuint
            }

            // One notch of the wheel (or the same rotation on a touchpad) turns one page: down, or
            // sideways towards the end of the reading direction, goes forward.
            function wheel(delta) {
                pendingWheel += delta;
                if (Math.abs(pendingWheel) >= 120) {
                    turnBy(pendingWheel < 0 ? 1 : -1);
                    pendingWheel = 0;
                }
            }

            WheelHandler {
                orientation: Qt.Vertical
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => pager.wheel(event.angleDelta.y)
            }
            WheelHandler {
                orientation: Qt.Horizontal
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => pager.wheel(pager.effectiveLayoutDirection === Qt.RightToLeft ? -event.angleDelta.x : event.angleDelta.x)
            }

            delegate: OnboardingSlide {
                required property var modelData
                required property int index
                width: pager.width
                height: pager.height
                slide: modelData
                showLogo: index === 0
            }
        }

        Row {
            objectName: "pageDots"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 16
            // 3 px on each side of every pill.
            spacing: 6

            Repeater {
                model: screen.pageCount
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

        AppText {
            objectName: "pageCounter"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            text: (screen.page + 1) + " / " + screen.pageCount
            textStyle: Theme.typography.labelSmall
            color: Theme.palette.textMuted
        }
    }
}
