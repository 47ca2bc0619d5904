import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import Lirafon

// The space the application's data takes on this computer, by category; emptying the cache and
// deleting everything. The page owns its controller and measures as it opens.
Rectangle {
    id: screen

    property var route

    objectName: "storageScreen"
    color: Theme.palette.background

    StorageController {
        id: storage

        onCacheCleared: freedBytes => AppSnack.show(screen, Strings.tr("storage.cacheCleared", { size: Format.fileSize(freedBytes) }), "success")
        onCacheNotCleared: AppSnack.show(screen, Strings.tr("storage.cacheFailed"), "error")
        onDeletionFailed: AppSnack.show(screen, Strings.tr("storage.deleteFailed"), "error")
    }

    Component.onCompleted: storage.startLoad()

    // Asks first; the page may be gone by the answer.
    function deleteEverything() {
        Overlays.confirm(screen, Strings.tr("storage.deleteTitle"), Strings.tr("storage.deleteBody"),
                         Strings.tr("storage.deleteConfirm")).then(confirmed => {
            if (confirmed && storage)
                storage.startDeleteEverything()
        })
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBar {
            Layout.fillWidth: true
            title: Strings.tr("settings.storageLocal")
            leading: [
                AppIconButton {
                    objectName: "backButton"
                    iconName: "arrow_back"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("action.back")
                    onClicked: {
                        if (!Router.pop())
                            Router.go("/settings")
                    }
                }
            ]
            actions: [
                AppIconButton {
                    objectName: "refreshButton"
                    iconName: "refresh"
                    iconColor: Theme.palette.text
                    tooltip: Strings.tr("storage.refresh")
                    enabled: !storage.loading
                    onClicked: storage.startLoad()
                }
            ]
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ErrorView {
                objectName: "storageError"
                anchors.fill: parent
                visible: !storage.hasReport && storage.hasFailure
                failure: storage.failure
                retryAction: () => storage.startLoad()
            }

            LoadingView {
                objectName: "storageLoading"
                anchors.fill: parent
                visible: !storage.hasReport && !storage.hasFailure
                title: Strings.tr("storage.computing")
            }

            Flickable {
                id: scroller
                objectName: "storageScroller"
                anchors.fill: parent
                visible: storage.hasReport
                contentHeight: content.implicitHeight + 8 + 32
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                T.ScrollBar.vertical: AppScrollBar {}

                FocusInView {
                    flickable: scroller
                    content: content
                }

                ColumnLayout {
                    id: content

                    readonly property real pad: Theme.pageHorizontal(scroller.width)

                    width: Math.min(640, scroller.width - 2 * pad)
                    x: (scroller.width - width) / 2
                    y: 8
                    spacing: 16

                    AppCard {
                        Layout.fillWidth: true
                        shadow: true
                        cardPadding: 20

                        ColumnLayout {
                            spacing: 14

                            AppText {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: Strings.tr("storage.usedTitle")
                                textStyle: Theme.typography.titleSmall
                                wrapMode: Text.Wrap
                            }

                            AppText {
                                objectName: "storageTotal"
                                Layout.fillWidth: true
                                Layout.topMargin: -8
                                // A figure starts where the title does, also right to left.
                                horizontalAlignment: Text.AlignLeft
                                text: Format.fileSize(storage.totalBytes)
                                textStyle: Theme.typography.displaySmall
                            }

                            StorageUsageBar {
                                objectName: "usageBar"
                                Layout.fillWidth: true
                                segments: storage.segments
                            }

                            Repeater {
                                model: storage.categories

                                StorageCategoryRow {
                                    required property var modelData
                                    objectName: "categoryRow"
                                    Layout.fillWidth: true
                                    category: modelData
                                }
                            }
                        }
                    }

                    AppNotice {
                        Layout.fillWidth: true
                        message: Strings.tr("storage.note")
                    }

                    SecondaryButton {
                        objectName: "clearCacheButton"
                        expanded: true
                        iconName: "cleaning_services"
                        text: Strings.tr("storage.clearCache")
                        enabled: !storage.busy && storage.cacheBytes !== 0
                        onClicked: storage.startClearCache()
                    }

                    SecondaryButton {
                        objectName: "deleteAllButton"
                        expanded: true
                        iconName: "delete_forever"
                        color: Theme.palette.danger
                        text: Strings.tr("storage.deleteAll")
                        enabled: !storage.busy
                        onClicked: screen.deleteEverything()
                    }
                }
            }
        }
    }
}
