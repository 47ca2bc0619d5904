import QtQuick
import QtQuick.Templates as T
import Lirafon

// The section's text: plain text on the surface colour, as tall as the room it is given,
// scrolling beyond it. `show` puts a new section in; every change made in the field is reported
// through `edited`.
Flickable {
    id: root

    readonly property T.TextArea area: area
    // Set while `show` replaces the text: that is no edit.
    property bool replacing: false

    signal edited(string text)

    function show(text) {
        replacing = true
        area.text = text
        lines.apply()
        area.cursorPosition = 0
        contentY = 0
        replacing = false
    }

    contentHeight: area.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: AppScrollBar {}

    LineSpacing {
        id: lines
        document: area.textDocument
        factor: 1.55
    }

    T.TextArea.flickable: T.TextArea {
        id: area

        objectName: "sectionField"
        padding: 16
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        placeholderText: "Le texte du document…"
        font.pixelSize: Math.round(Theme.typography.bodyLarge.size)
        color: Theme.palette.text
        selectionColor: Theme.palette.brandSoft
        selectedTextColor: Theme.palette.text
        verticalAlignment: TextEdit.AlignTop
        focus: true

        background: FieldFrame {
            control: area
            color: Theme.palette.surface
        }

        onTextChanged: {
            if (!root.replacing)
                root.edited(text)
        }
    }
}
