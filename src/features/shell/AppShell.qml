import QtQuick
import QtQuick.Layouts
import Lirafon

// The four tabs with their own stacks, the mini-player slot, and the navigation: a rail from a
// width of 840, a bottom bar below it. Only the one shown is built.
Item {
    id: shell

    readonly property bool wide: width >= 840
    // Neither the rail nor the bar is built before the shell has its width: it is built at a
    // width of 0, and a bar made then would be thrown away for the rail of a wide window.
    readonly property bool sized: width > 0
    // Navigation labels are drawn, and measured for the bar, at the text scale capped at 1.3.
    readonly property real labelScale: Math.min(Theme.textScale, 1.3)

    // The four destinations in branch order.
    readonly property var destinations: [
        { label: "nav.home", icon: "home" },
        { label: "nav.library", icon: "menu_book" },
        { label: "nav.learn", icon: "school" },
        { label: "nav.speak", icon: "mic" }
    ]

    // What the rail and the bar are given. They are loaded by address: a window shows one of
    // them, and the other's file would load with this one if it named both types.
    function navigationProperties() {
        return {
            destinations: shell.destinations,
            currentIndex: Qt.binding(() => Router.currentBranch),
            labelScale: Qt.binding(() => shell.labelScale)
        };
    }

    // The rail or the bar, whichever the window shows, selects the tab.
    Connections {
        target: shell.wide ? rail.item : bar.item
        function onSelected(index) {
            Router.selectTab(index);
        }
    }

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

        Loader {
            id: rail
            active: shell.sized && shell.wide
            visible: active
            Layout.fillHeight: true
            Component.onCompleted: setSource("NavigationRail.qml", shell.navigationProperties())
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

            Loader {
                id: bar
                active: shell.sized && !shell.wide
                visible: active
                Layout.fillWidth: true
                Component.onCompleted: setSource("NavigationBar.qml", shell.navigationProperties())
            }
        }
    }
}
