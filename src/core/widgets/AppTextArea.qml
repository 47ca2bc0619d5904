import QtQuick
import QtQuick.Templates as T
import Lirafon

// A text field of several lines: `lines` lines tall, scrolling beyond them, taking line breaks.
// `maximumLength` (0: none) cuts what goes beyond, never inside a surrogate pair.
Flickable {
    id: root

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property int lines: 3
    property int maximumLength: 0
    property bool error: false
    readonly property alias length: area.length
    readonly property T.TextArea area: area

    implicitWidth: 200
    implicitHeight: lines * Math.round(Theme.typography.bodyLarge.size) * 1.3 + area.topPadding + area.bottomPadding
    contentHeight: area.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {}
    // Focus given to the field goes to its text.
    onActiveFocusChanged: if (activeFocus) area.forceActiveFocus()

    T.TextArea.flickable: T.TextArea {
        id: area

        padding: 16
        // What it starts with may come from outside: never read as markup.
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font.pointSize: Theme.typography.bodyLarge.size * Theme.pointsPerPixel
        color: Theme.palette.text
        selectionColor: Theme.palette.brandSoft
        selectedTextColor: Theme.palette.text

        background: FieldFrame {
            control: area
            error: root.error
        }

        onTextChanged: {
            if (root.maximumLength <= 0 || length <= root.maximumLength)
                return
            let end = root.maximumLength
            const code = text.charCodeAt(end - 1)
            if (code >= 0xD800 && code <= 0xDBFF)
                end -= 1
            const cursor = Math.min(cursorPosition, end)
            text = text.substring(0, end)
            cursorPosition = cursor
        }
    }
}
