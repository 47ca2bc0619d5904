import QtQuick
import QtQuick.Layouts
import Lirafon

// The listening screen on "/player": the app bar, then the loaded document's header, its text
// following the voice and the transport bar; with nothing loaded, an empty view.
Rectangle {
    id: screen

    property var route

    objectName: "playerScreen"
    color: Theme.palette.background
    focus: true

    readonly property ReaderSheets readerSheets: ReaderSheets {}

    function leave() {
        if (Router.canPop())
            Router.pop()
    }

    // The document menu.
    function openMore() {
        const id = Player.documentId
        Overlays.actionList(screen, [
            menuEntry("bookmarks", "player.menu.marks", "player.menu.marksSub",
                      () => screen.readerSheets.showAnnotations(screen, annotation => Player.requestSeek(annotation.startOffset))),
            menuEntry("format_size", "player.menu.comfort", "player.menu.comfortSub",
                      () => screen.readerSheets.showComfort(screen)),
            menuEntry("record_voice_over", "player.menu.voice", "player.menu.voiceSub",
                      () => sheets.showVoiceSheet(screen)),
            menuEntry("edit_note", "player.menu.text", "player.menu.textSub",
                      () => Router.push(Router.textEditorPath(id))),
            menuEntry("format_list_numbered", "player.menu.chapters", "player.menu.chaptersSub",
                      () => Router.push(Router.chapterEditorPath(id)))
        ], Strings.tr("player.menu.title"))
    }

    function menuEntry(icon, label, description, action) {
        return entryComponent.createObject(screen, {
            icon: icon,
            label: Strings.tr(label),
            description: Strings.tr(description),
            action: action
        })
    }

    readonly property PlayerSheets sheets: PlayerSheets {}

    Component {
        id: entryComponent
        SheetAction {}
    }

    // The keys reach the screen once it stands in the window.
    Component.onCompleted: Qt.callLater(() => screen.forceActiveFocus())

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: Strings.tr("player.title")

            leading: AppIconButton {
                objectName: "playerBack"
                iconName: "arrow_back"
                iconColor: Theme.palette.text
                tooltip: Strings.tr("action.back")
                onClicked: screen.leave()
            }

            actions: [
                AppIconButton {
                    objectName: "playerChapters"
                    visible: Player.hasDocument
                    iconName: "format_list_bulleted"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("player.chapters")
                    onClicked: screen.readerSheets.showChapters(screen)
                },
                AppIconButton {
                    objectName: "playerSearch"
                    visible: Player.hasDocument
                    iconName: "search"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("player.search")
                    onClicked: screen.readerSheets.showSearch(screen, Player.documentId, hit => Player.requestSeek(hit.start),
                                                              Player.text)
                },
                AppIconButton {
                    objectName: "playerMore"
                    visible: Player.hasDocument
                    iconName: "more_vert"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("player.more")
                    onClicked: screen.openMore()
                }
            ]
        }

        Loader {
            id: content
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: Player.hasDocument ? bodyComponent : emptyComponent
        }
    }

    Component {
        id: emptyComponent

        EmptyState {
            objectName: "playerEmpty"
            icon: "headphones"
            title: Strings.tr("player.empty.title")
            message: Strings.tr("player.empty.body")
        }
    }

    Component {
        id: bodyComponent

        PlayerBody {
            focus: true
        }
    }

    // Up, Down, Page Up and Page Down scroll the text; Space plays or pauses; Left and Right step
    // by sentence, with Ctrl by chapter when there are chapters. A focused control (a slider, a
    // text field) takes its own keys first.
    Keys.onPressed: event => {
        const body = content.item
        if (!body || !Player.hasDocument)
            return
        const control = (event.modifiers & Qt.ControlModifier) !== 0
        // The transport runs left to right in every language, and so do the arrows.
        const forward = event.key === Qt.Key_Right
        const scrolls = { [Qt.Key_Up]: [-1, false], [Qt.Key_Down]: [1, false],
                          [Qt.Key_PageUp]: [-1, true], [Qt.Key_PageDown]: [1, true] }
        if (scrolls[event.key]) {
            body.scrollText(scrolls[event.key][0], scrolls[event.key][1])
        } else if (event.key === Qt.Key_Space && !control) {
            if (Player.status !== "preparing")
                Player.requestTogglePlayPause()
        } else if ((event.key === Qt.Key_Left || event.key === Qt.Key_Right) && control) {
            if (!Player.hasChapters)
                return
            if (forward)
                Player.requestNextChapter()
            else
                Player.requestPreviousChapter()
        } else if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            if (forward)
                Player.requestNextSentence()
            else
                Player.requestPreviousSentence()
        } else {
            return
        }
        event.accepted = true
    }
}
