import QtQuick
import QtQuick.Layouts
import Lirafon

// The text editor of the route's document: one section at a time in a plain-text field, written
// back in place on "Enregistrer". Leaving or switching sections with unsaved edits asks first.
Rectangle {
    id: screen

    property var route
    // Set once leaving with unsaved edits was confirmed: the back request then goes through.
    property bool leaving: false
    property bool asking: false

    objectName: "textEditorScreen"
    color: Theme.palette.background

    TextEditorController {
        id: editor
        onNotice: (message, tone) => AppSnack.show(screen, message, tone)
    }

    // The page gets its route once built.
    onRouteChanged: {
        if (!route)
            return
        editor.documentId = route.parameters.id
        editor.load()
    }

    // Resolves to true at once while the field holds the section as loaded or saved.
    function confirmLeaving() {
        if (!editor.dirty)
            return Promise.resolve(true)
        asking = true
        return Overlays.confirm(screen, "Abandonner les corrections ?",
                                "Vos modifications de cette section ne seront pas enregistrées.",
                                "Abandonner").then(confirmed => {
            asking = false
            return confirmed
        })
    }

    // Every back request comes here first: unsaved edits are kept unless the user drops them.
    function takeBack() {
        if (asking)
            return true
        if (!editor.dirty || leaving)
            return false
        confirmLeaving().then(confirmed => {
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

    function choose(index) {
        if (index === editor.sectionIndex || asking)
            return
        confirmLeaving().then(confirmed => {
            if (confirmed)
                editor.showSection(index)
        })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: "Corriger le texte"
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
                    visible: editor.dirty && !editor.saving
                    text: "Enregistrer"
                    onClicked: editor.save()
                },
                Item {
                    visible: editor.saving
                    implicitWidth: 40
                    implicitHeight: 40

                    ProgressRing {
                        objectName: "savingRing"
                        anchors.centerIn: parent
                        size: 20
                        stroke: 2.2
                    }
                }
            ]
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: editor.hasFailure ? failureView : editor.loaded ? editorView : loadingView
        }

        // The foot, once a document is loaded: corrections do not move the annotations.
        Rectangle {
            Layout.fillWidth: true
            visible: editor.loaded && !editor.hasFailure
            implicitHeight: footRow.implicitHeight + 24
            color: Theme.palette.surface

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.palette.divider
            }

            RowLayout {
                id: footRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.pageHorizontal(screen.width)
                anchors.rightMargin: Theme.pageHorizontal(screen.width)
                spacing: 12

                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    name: "info"
                    size: 18
                    color: Theme.palette.info
                }

                AppText {
                    objectName: "editorFoot"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: "Corriger le texte peut décaler vos notes et marque-pages de ce document."
                    textStyle: Theme.typography.bodySmall
                    color: Theme.palette.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Component {
        id: failureView
        ErrorView {
            objectName: "textEditorFailure"
            failure: editor.failure
            retryAction: () => editor.load()
            retryLabel: "Réessayer"
        }
    }

    Component {
        id: loadingView
        LoadingView {
            title: "Ouverture du document…"
        }
    }

    Component {
        id: editorView

        ColumnLayout {
            spacing: 0

            SectionPicker {
                Layout.fillWidth: true
                visible: editor.hasPicker
                model: editor.sections
                selectedIndex: editor.sectionIndex
                onChosen: index => screen.choose(index)
            }

            SectionField {
                id: field
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: Theme.pageHorizontal(screen.width)
                Layout.rightMargin: Theme.pageHorizontal(screen.width)
                Layout.topMargin: 8
                Layout.bottomMargin: 12
                onEdited: text => editor.edit(text)
                Component.onCompleted: show(editor.baseline)

                Connections {
                    target: editor
                    function onSectionShown() {
                        field.show(editor.baseline)
                    }
                }
            }
        }
    }
}
