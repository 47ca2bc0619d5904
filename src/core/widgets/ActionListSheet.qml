import QtQuick
import QtQuick.Layouts
import Lirafon

// A sheet of actions: one row per entry, in order. A tap closes the sheet, then runs the entry's
// action.
AppSheet {
    id: root

    // SheetAction entries.
    property var entries: []

    padded: false
    scrollable: true

    ColumnLayout {
        spacing: 0

        Repeater {
            model: root.entries

            SheetActionTile {
                required property var modelData
                Layout.fillWidth: true
                entry: modelData
                onClicked: {
                    root.closeWith(undefined)
                    if (typeof entry.action === "function")
                        entry.action()
                }
            }
        }

        Item {
            implicitHeight: 8
        }
    }
}
