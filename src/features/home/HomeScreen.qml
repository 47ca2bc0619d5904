import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Lirafon

// The home tab: an invitation to pick a file, the document to continue, the other ways in
// (device files, pasted text, a page scan), the latest documents, and the progress and failure
// of a file import started here.
Rectangle {
    id: screen

    property var route

    objectName: "homeScreen"
    color: Theme.palette.background

    // The wave is left out on a low window and once the library holds a document.
    readonly property bool compact: (Window.height > 0 && Window.height < 620) || Library.documentCount > 0
    // The stage shown by the loading view, kept while the view fades out after the import.
    property string stageKey: Library.stageKey

    Connections {
        target: Library
        function onImportChanged() {
            if (Library.stageKey !== "")
                screen.stageKey = Library.stageKey
        }
    }

    HomeDocuments {
        id: documents
    }
    readonly property bool hasContinue: documents.continueDocument !== undefined && documents.continueDocument !== null

    function pickFile() {
        LibraryActions.importAndOpen(screen)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: "Lirafon"
            // Aligned with the page's 16 px start margin; the bar leaves 4 for a back button.
            leading: Item {
                implicitWidth: 44
                implicitHeight: 32

                Image {
                    anchors.right: parent.right
                    width: 32
                    height: 32
                    source: "image://packaged/lirafon_logo.png"
                    sourceSize.width: 64
                    sourceSize.height: 64
                    // The logo's own corners are rounded.
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Lirafon"
                }
            }
            actions: [
                AppIconButton {
                    objectName: "settingsButton"
                    iconName: "settings"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("settings.title")
                    onClicked: Router.push("/settings")
                }
            ]
        }

        SmoothSwitcher {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            sourceComponent: Library.importing ? loading : Library.hasFailure ? failure : content
        }
    }

    // The views of an import are loaded by address, as are the continue card and the recent
    // tiles: a file that names a type loads it (and its imports) even where it is never built,
    // and the empty home shows none of them.
    Component {
        id: loading

        Loader {
            height: body.height
            Component.onCompleted: setSource("widgets/HomeImportProgress.qml", {
                                                 stageKey: Qt.binding(() => screen.stageKey)
                                             })
        }
    }

    Component {
        id: failure

        Loader {
            height: body.height
            source: "widgets/HomeImportFailure.qml"
        }
    }

    Component {
        id: content

        Flickable {
            id: scroller

            objectName: "homeContent"
            height: body.height
            contentHeight: column.implicitHeight + 16 + 32
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: AppScrollBar {}

            FocusInView {
                flickable: scroller
                content: column
            }

            ColumnLayout {
                id: column

                readonly property real pad: Theme.pageHorizontal(scroller.width)

                width: Math.min(560, scroller.width - 2 * pad)
                x: (scroller.width - width) / 2
                y: 16
                spacing: 0

                FadeSlideIn {
                    Layout.fillWidth: true
                    HomeHero {
                        compact: screen.compact
                    }
                }

                FadeSlideIn {
                    Layout.fillWidth: true
                    Layout.topMargin: screen.compact ? 20 : 32
                    visible: screen.hasContinue
                    delay: 60
                    Loader {
                        active: screen.hasContinue
                        Component.onCompleted: setSource("widgets/ContinueCard.qml", {
                                                             document: Qt.binding(() => documents.continueDocument)
                                                         })
                    }
                }

                FadeSlideIn {
                    Layout.fillWidth: true
                    Layout.topMargin: screen.hasContinue ? 16 : screen.compact ? 20 : 32
                    delay: 100
                    PrimaryButton {
                        objectName: "pickFileButton"
                        expanded: true
                        text: Strings.tr("home.pickFile")
                        iconName: "folder_open"
                        loading: Library.importing
                        loadingLabel: Strings.tr("home.opening")
                        onClicked: screen.pickFile()
                    }
                }

                FadeSlideIn {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    delay: 115
                    SecondaryButton {
                        objectName: "myFilesButton"
                        expanded: true
                        text: Strings.tr("home.myFiles")
                        iconName: "mobile"
                        onClicked: {
                            Files.showShelf(true)
                            Router.go("/library")
                        }
                    }
                }

                FadeSlideIn {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    delay: 130
                    RowLayout {
                        spacing: 8

                        SecondaryButton {
                            objectName: "pasteButton"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            // Half a narrow window: the padding gives way before the label is cut.
                            leftPadding: Math.max(8, Math.min(24, (width - implicitContentWidth) / 2))
                            rightPadding: leftPadding
                            text: Strings.tr("home.pasteText")
                            iconName: "content_paste"
                            onClicked: Router.push("/coller")
                        }

                        SecondaryButton {
                            objectName: "scanButton"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            // Half a narrow window: the padding gives way before the label is cut.
                            leftPadding: Math.max(8, Math.min(24, (width - implicitContentWidth) / 2))
                            rightPadding: leftPadding
                            text: Strings.tr("home.scanPage")
                            iconName: "document_scanner"
                            onClicked: Router.push("/scan")
                        }
                    }
                }

                FadeSlideIn {
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    visible: documents.recent.count > 0
                    delay: 160
                    AppText {
                        objectName: "recentCaption"
                        text: Strings.tr("home.recent")
                        textStyle: Theme.typography.labelSmall
                        color: Theme.palette.textMuted
                    }
                }

                Repeater {
                    model: documents.recent

                    FadeSlideIn {
                        id: entry

                        required property int index
                        required property var model

                        objectName: "recentEntry"
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        delay: 200 + 50 * index
                        Loader {
                            Component.onCompleted: setSource("widgets/RecentTile.qml", { document: entry.model })
                        }
                    }
                }

                FadeSlideIn {
                    Layout.fillWidth: true
                    Layout.topMargin: documents.recent.count > 0 ? 28 : 20
                    delay: 260
                    RowLayout {
                        spacing: 6

                        Item {
                            Layout.fillWidth: true
                        }

                        AppIcon {
                            name: "lock"
                            size: 14
                            color: Theme.palette.textMuted
                        }

                        AppText {
                            Layout.maximumWidth: column.width - 20
                            text: Strings.tr("home.offline")
                            textStyle: Theme.typography.bodySmall
                            color: Theme.palette.textMuted
                            wrapMode: Text.Wrap
                        }

                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
