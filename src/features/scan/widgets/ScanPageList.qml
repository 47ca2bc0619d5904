import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Layouts
import Lirafon

// The scanned pages: the document's title, the count of pages and words, then one card per page.
Flickable {
    id: root

    property real pad: 20
    readonly property alias titleText: titleField.text

    contentHeight: column.implicitHeight + 16 + 24
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: AppScrollBar {}

    // Keeps the field that the keyboard reached in view.
    function reveal(item) {
        let inside = item
        while (inside && inside !== column)
            inside = inside.parent
        if (!inside)
            return
        const top = column.mapFromItem(item, 0, 0).y + column.y
        const bottom = top + item.height
        if (top < contentY)
            contentY = Math.max(0, top - 16)
        else if (bottom > contentY + height)
            contentY = Math.min(contentHeight - height, bottom - height + 16)
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.window.activeFocusItem
            if (item && root.visible)
                root.reveal(item)
        }
    }

    ColumnLayout {
        id: column

        x: root.pad
        y: 16
        width: root.width - 2 * root.pad
        spacing: 0

        AppText {
            Layout.fillWidth: true
            text: "Titre du document"
            textStyle: Theme.typography.labelMedium
            color: Theme.palette.textSecondary
        }

        AppTextField {
            id: titleField
            objectName: "scanTitleField"
            Layout.fillWidth: true
            Layout.topMargin: 6
            placeholderText: "Chapitre 3 du manuel"
            Accessible.name: "Titre du document"
            // The controller keeps the title while the screen is away; a discard or a save
            // empties it.
            Component.onCompleted: text = Scan.title
            onTextChanged: Scan.setTitle(text)
        }

        Connections {
            target: Scan
            function onTitleChanged() {
                titleField.text = Scan.title
            }
        }

        AppText {
            objectName: "scanSummary"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.bottomMargin: 12
            text: Scan.summary
            textStyle: Theme.typography.labelLarge
            color: Theme.palette.textSecondary
        }

        Repeater {
            model: Scan.pages

            ScanPageCard {
                Layout.fillWidth: true
                Layout.bottomMargin: 12
            }
        }
    }
}
