import QtQuick
import QtQuick.Layouts
import Lirafon

// The chapter editor of the route's document: the working list of its chapters, renamed, split
// and merged in memory and written on "Enregistrer", or detected again from the text.
Rectangle {
    id: screen

    property var route
    // Set once leaving with unsaved edits was confirmed: the back request then goes through.
    property bool leaving: false
    property bool asking: false

    objectName: "chapterEditorScreen"
    color: Theme.palette.background

    ChapterEditorController {
        id: editor
        onNotice: (message, tone) => AppSnack.show(screen, message, tone)
        onSplitPlaceWanted: (index, candidates) => screen.askSplitPlace(index, candidates)
    }

    // The page gets its route once built.
    onRouteChanged: {
        if (!route)
            return
        editor.documentId = route.parameters.id
        editor.load()
    }

    readonly property Component splitSheetComponent: Component {
        SplitPlaceSheet {}
    }

    // Every back request comes here first: unsaved edits are kept unless the user drops them.
    function takeBack() {
        if (asking)
            return true
        if (!editor.dirty || leaving)
            return false
        asking = true
        Overlays.confirm(screen, "Abandonner les corrections ?", "", "Abandonner").then(confirmed => {
            asking = false
            if (!confirmed)
                return
            leaving = true
            Router.pop()
        })
        return true
    }

    function goBack() {
        if (!takeBack())
            Router.pop()
    }

    function rename(index, title) {
        Overlays.prompt(screen, {
            title: "Titre du chapitre",
            hint: "Par exemple : Chapitre 3 — Les marées",
            initialValue: title,
            maxLength: 80
        }).then(text => {
            if (text !== undefined)
                editor.rename(index, text)
        })
    }

    function askSplitPlace(index, candidates) {
        Overlays.showSheet(screen, splitSheetComponent, true, {
            candidates: candidates,
            bodyHeight: screen.height * 0.55
        }).then(offset => {
            if (offset !== undefined)
                editor.splitAt(index, offset)
        })
    }

    function confirmReset() {
        Overlays.confirm(screen, "Revenir à la détection automatique ?",
                         "Vos titres et vos coupures seront remplacés par ceux que Lirafon trouve dans le texte.",
                         "Détecter").then(confirmed => {
            if (confirmed)
                editor.resetToAutomatic()
        })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: "Chapitres"
            leading: [
                AppIconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    iconColor: Theme.palette.text
                    tooltip: "Retour"
                    onClicked: screen.goBack()
                }
            ]
            actions: [
                AppTextButton {
                    objectName: "saveButton"
                    visible: editor.dirty
                    text: "Enregistrer"
                    onClicked: editor.save()
                },
                AppIconButton {
                    objectName: "detectButton"
                    iconName: "wand_stars"
                    iconColor: Theme.palette.text
                    tooltip: "Détection automatique"
                    enabled: editor.loaded
                    onClicked: screen.confirmReset()
                }
            ]
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: editor.hasFailure ? failureView : editor.loaded ? listView : loadingView
        }
    }

    Component {
        id: failureView
        ErrorView {
            objectName: "chapterEditorFailure"
            failure: editor.failure
            retryAction: () => editor.load()
            retryLabel: "Réessayer"
        }
    }

    Component {
        id: loadingView
        LoadingView {
            title: "Lecture du document…"
        }
    }

    Component {
        id: listView
        ChapterList {
            model: editor.chapters
            onRenameRequested: (index, title) => screen.rename(index, title)
            onSplitRequested: index => editor.split(index)
            onMergeRequested: index => editor.mergeWithPrevious(index)
        }
    }
}
