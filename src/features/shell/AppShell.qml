import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lirafon

// The four tabs with their own stacks, the mini-player slot, and the navigation: a rail from a
// width of 840, a bottom bar below it.
Item {
    id: shell

    readonly property bool wide: width >= 840

    // The four destinations in branch order.
    readonly property var destinations: [
        { label: "nav.home", icon: "home" },
        { label: "nav.library", icon: "menu_book" },
        { label: "nav.learn", icon: "school" },
        { label: "nav.speak", icon: "mic" }
    ]

    // The bar shows its labels only when each fits in a quarter of the width, measured in the
    // label style at the text scale capped at 1.3.
    readonly property bool labelsFit: Math.max(label0.advanceWidth, label1.advanceWidth, label2.advanceWidth,
                                               label3.advanceWidth) <= width / 4
    readonly property font labelFont: Qt.font({
        pixelSize: Theme.typography.labelMedium.size * Math.min(Theme.textScale, 1.3) / Theme.textScale,
        weight: Theme.typography.labelMedium.weight
    })

    TextMetrics { id: label0; font: shell.labelFont; text: Strings.tr(shell.destinations[0].label) }
    TextMetrics { id: label1; font: shell.labelFont; text: Strings.tr(shell.destinations[1].label) }
    TextMetrics { id: label2; font: shell.labelFont; text: Strings.tr(shell.destinations[2].label) }
    TextMetrics { id: label3; font: shell.labelFont; text: Strings.tr(shell.destinations[3].label) }

    // A back request goes to the page on top of the tab shown (RoutePage.takeBack).
    function takeBack() {
        const branch = branchLoaders.itemAt(Router.currentBranch) as Loader;
        const stack = branch ? branch.item as RouteStack : null;
        const top = stack ? stack.currentItem as RoutePage : null;
        return !!top && top.takeBack();
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationRail {
            visible: shell.wide
            Layout.fillHeight: true
            destinations: shell.destinations
        }
        Rectangle {
            visible: shell.wide
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            color: Theme.palette.divider
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            StackLayout {
                id: branches
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: Router.currentBranch

                Repeater {
                    id: branchLoaders
                    model: 4
                    // A tab's stack is built the first time the tab is shown.
                    Loader {
                        id: branch
                        required property int index
                        readonly property var pages: Router.tabs[index]
                        active: pages !== null
                        sourceComponent: RouteStack { pages: branch.pages }
                    }
                }
            }

            // The mini player, shown while a document is loaded.
            MiniPlayer {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }

            NavigationBar {
                visible: !shell.wide
                Layout.fillWidth: true
                destinations: shell.destinations
                showLabels: shell.labelsFit
            }
        }
    }
}
