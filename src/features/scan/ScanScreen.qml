import QtQuick
import QtQuick.Layouts
import Lirafon

// Page scanning: photograph or choose pages one after another, correct their recognised text and
// save them as one document, which then opens in the player. The pages live in `Scan`, which
// outlasts the screen: leaving with pages asks first and discards them.
Rectangle {
    id: screen

    property var route

    objectName: "scanScreen"
    color: Theme.palette.background

    readonly property bool busy: Scan.stage !== "idle"

    // A camera plugged in since the last scan is offered.
    Component.onCompleted: PhotoCamera.refresh()

    // The shell's back hook: without a page (and none being read) back closes the screen; with
    // pages it asks first. A save runs to its end; the capture page takes back as its cancel.
    function takeBack() {
        if (capture.shown) {
            capture.cancel()
            return true
        }
        if (Scan.stage === "saving")
            return true
        if (!Scan.hasPages && Scan.stage !== "reading")
            return false
        confirmLeave()
        return true
    }

    function leave() {
        if (!takeBack())
            Router.pop()
    }

    function confirmLeave() {
        Overlays.confirm(screen, "Abandonner ce scan ?",
                         "Les pages photographiées et le texte corrigé seront perdus. Le document ne sera pas créé.",
                         "Abandonner").then(confirmed => {
            if (!confirmed)
                return
            Scan.discard()
            if (Router.location === "/scan")
                Router.pop()
        })
    }

    function save() {
        ScanActions.save(screen, pageList.titleText)
    }

    function stageTitle(stage) {
        switch (stage) {
        case "capturing": return "Ouverture de l’appareil photo…"
        case "reading": return "Lecture du texte sur la page…"
        default: return "Enregistrement du document…"
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: "Scanner un document"
            leading: AppIconButton {
                objectName: "scanBackButton"
                iconName: "arrow_back"
                iconColor: Theme.palette.text
                tooltip: "Retour"
                onClicked: screen.leave()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                anchors.fill: parent
                active: screen.busy
                sourceComponent: LoadingView {
                    objectName: "scanLoading"
                    title: screen.stageTitle(Scan.stage)
                    message: "Tout se passe sur votre appareil."
                }
            }

            // Kept while busy, so that every card keeps its field, its cursor and its scroll.
            ColumnLayout {
                id: body

                // On a wide window the pages and the buttons keep a readable width, centred.
                readonly property real pad: Math.max(Theme.pageHorizontal(width), (width - 720) / 2)

                anchors.fill: parent
                visible: !screen.busy
                spacing: 0

                InlineNotice {
                    objectName: "scanNotice"
                    Layout.fillWidth: true
                    Layout.leftMargin: body.pad
                    Layout.rightMargin: body.pad
                    Layout.topMargin: 8
                    visible: Scan.hasFailure
                    title: Scan.failure.title
                    message: Scan.failure.hasDetail ? Scan.failure.detail : undefined
                    dismissAction: () => Scan.dismissFailure()
                }

                ScanIntro {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: !Scan.hasPages
                }

                ScanPageList {
                    id: pageList
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: Scan.hasPages
                    pad: body.pad
                }

                ScanActionBar {
                    Layout.fillWidth: true
                    pad: body.pad
                    onSaveRequested: screen.save()
                }
            }
        }
    }

    ScanCapturePage {
        id: capture
        anchors.fill: parent
    }
}
