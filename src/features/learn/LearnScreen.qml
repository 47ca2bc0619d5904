import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The learning tab: the listening statistics against the daily goal, the review card, the
// insights of the document in the player and the saved words. The app bar opens the goal sheet.
Rectangle {
    id: screen

    property var route

    objectName: "learnScreen"
    color: Theme.palette.background

    LearnSheets {
        id: sheets
    }

    // The due count is a query: asked again whenever the screen comes back into view.
    onVisibleChanged: {
        if (visible)
            Learn.recountDue()
    }

    // Keeps the control that the keyboard reached in view.
    function reveal(item) {
        let inside = item
        while (inside && inside !== content)
            inside = inside.parent
        if (!inside)
            return
        const top = content.mapFromItem(item, 0, 0).y
        const bottom = top + item.height
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top - 16)
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(scroller.contentHeight - scroller.height, bottom - scroller.height + 16)
    }

    Connections {
        target: screen.Window.window
        function onActiveFocusItemChanged() {
            const item = screen.Window.window.activeFocusItem
            if (item && screen.visible)
                screen.reveal(item)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: "Apprendre"
            actions: [
                AppIconButton {
                    objectName: "goalButton"
                    iconName: "flag"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("learn.goal")
                    onClicked: sheets.showGoal(screen)
                }
            ]
        }

        Flickable {
            id: scroller
            objectName: "learnScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 16 + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: AppScrollBar {}

            ColumnLayout {
                id: content

                readonly property real pad: Theme.pageHorizontal(scroller.width)

                x: pad
                y: 16
                width: scroller.width - 2 * pad
                spacing: 16

                FadeSlideIn {
                    Layout.fillWidth: true
                    StatsCard {}
                }

                FadeSlideIn {
                    Layout.fillWidth: true
                    delay: 60
                    ReviewCard {
                        onReview: sheets.showQuiz(screen)
                    }
                }

                FadeSlideIn {
                    Layout.fillWidth: true
                    delay: 100
                    visible: Player.hasDocument
                    InsightsCard {
                        documentTitle: Player.title
                        onClicked: sheets.showInsights(screen)
                    }
                }

                SectionLabel {
                    Layout.topMargin: 8
                    caption: Strings.tr("learn.vocabulary")
                    bottomPadding: 0
                }

                VocabularyList {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
