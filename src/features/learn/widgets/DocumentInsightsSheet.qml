import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Lirafon

// The key sentences and recurring names of the document in the player; a tap closes the sheet,
// then moves the reading there. The analysis starts once the sheet is shown and stays with the
// learning controller, so the same document is not analysed again.
//
// Only a result made of the text the player holds now is shown: another text's offsets would
// move the reading to the wrong place. Otherwise the sheet waits, and asks for the text it
// shows once a running analysis (of another text) ends.
AppSheet {
    id: root

    readonly property bool hasDocument: Player.hasDocument
    readonly property bool current: Learn.hasAnalysis && Learn.analysedText === Player.text
    // The sheet's own request is the one running or ended: one made while another analysis ran
    // was dropped.
    property bool ownRequest: false
    property bool started: false
    readonly property bool failed: ownRequest && Learn.analysisFailed && !Learn.analysing
    readonly property real areaHeight: 260
    readonly property string loadingKey: Learn.analysing ? "learn.insights.reading" : "player.state.preparing"

    function ask() {
        if (!started || !Player.hasDocument || current || failed)
            return
        ownRequest = !Learn.analysing
        Learn.analyse(Player.text)
    }

    function retry() {
        ownRequest = true
        Learn.analyse(Player.text)
    }

    function seekTo(offset) {
        if (!current)
            return
        closeWith(undefined)
        Player.requestSeek(offset)
    }

    objectName: "insightsSheet"
    padded: false
    scrollable: false

    onOpened: {
        started = true
        ask()
    }

    Item {
        // An analysis that ends, or a new text in the player, may call for the text shown.
        Connections {
            target: Learn
            function onChanged() {
                if (!Learn.analysing)
                    Qt.callLater(root.ask)
            }
        }

        Connections {
            target: Player
            function onChanged() {
                Qt.callLater(root.ask)
            }
        }

        implicitHeight: !root.hasDocument || !root.current ? (root.failed ? 340 : root.areaHeight) : (root.parent && root.parent.Window.window ? root.parent.Window.window.height * 0.75 : 500)

        EmptyState {
            objectName: "insightsNoDocument"
            anchors.fill: parent
            visible: !root.hasDocument
            icon: "summarize"
            title: Strings.tr("player.empty.title")
            message: Strings.tr("learn.insights.noDocBody")
        }

        ErrorView {
            objectName: "insightsFailure"
            anchors.fill: parent
            visible: root.hasDocument && !root.current && root.failed
            failure: LearnViews.unknownFailure
            retryAction: root.retry
        }

        LoadingView {
            objectName: "insightsLoading"
            anchors.fill: parent
            visible: root.hasDocument && !root.current && !root.failed
            title: Strings.tr(root.loadingKey)
            message: Strings.tr("learn.insights.onDevice")
        }

        ColumnLayout {
            anchors.fill: parent
            visible: root.hasDocument && root.current
            spacing: 0

            T.TabBar {
                id: tabs
                objectName: "insightsTabs"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                implicitHeight: 48
                spacing: 0

                contentItem: ListView {
                    model: tabs.contentModel
                    currentIndex: tabs.currentIndex
                    orientation: ListView.Horizontal
                    boundsBehavior: Flickable.StopAtBounds
                    flickableDirection: Flickable.AutoFlickIfNeeded
                    highlightMoveDuration: 0
                }

                InsightsTab {
                    objectName: "keyPointsTab"
                    text: Strings.tr("learn.insights.keyPoints", { count: sentenceList.count })
                }
                InsightsTab {
                    objectName: "namesTab"
                    text: Strings.tr("learn.insights.names", { count: nameList.count })
                }

                background: Rectangle {
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: Theme.palette.divider
                    }
                }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabs.currentIndex

                InsightsList {
                    id: sentenceList
                    objectName: "keySentenceList"
                    model: Learn.keySentences
                    note: Strings.tr("learn.insights.notASummary")
                    emptyIcon: "summarize"
                    emptyTitle: Strings.tr("learn.insights.tooShort")
                    emptyMessage: Strings.tr("learn.insights.tooShortBody")
                    delegate: KeySentenceTile {
                        width: sentenceList.width - 40
                        x: 20
                        sentence: model.text
                        offset: model.offset
                        onClicked: root.seekTo(offset)
                    }
                }

                InsightsList {
                    id: nameList
                    objectName: "nameList"
                    model: Learn.names
                    note: Strings.tr("learn.insights.namesNote")
                    emptyIcon: "group"
                    emptyTitle: Strings.tr("learn.insights.noNames")
                    emptyMessage: Strings.tr("learn.insights.noNamesBody")
                    delegate: NameTile {
                        width: nameList.width - 40
                        x: 20
                        name: model.name
                        count: model.count
                        firstOffset: model.firstOffset
                        context: model.context
                        onClicked: root.seekTo(firstOffset)
                    }
                }
            }
        }
    }

    component InsightsTab: T.TabButton {
        id: tab

        hoverEnabled: true
        implicitWidth: implicitContentWidth + 32
        implicitHeight: 48

        contentItem: AppText {
            text: tab.text
            textStyle: Theme.typography.labelLarge
            color: tab.checked ? Theme.palette.brand : Theme.palette.textSecondary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Item {
            PressOverlay {
                showsFocus: false
                anchors.fill: parent
                radius: 12
                control: tab
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: tab.checked || tab.visualFocus ? 3 : 0
                radius: 1.5
                color: tab.visualFocus && !tab.checked ? Theme.palette.textMuted : Theme.palette.brand
            }
        }
    }
}
