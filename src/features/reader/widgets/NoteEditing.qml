import QtQuick
import Lirafon

// Opens the note editor over the window of a context item; the views that edit a note hold one.
QtObject {
    readonly property Component editorComponent: Component {
        NoteEditor {}
    }

    // Resolves to the text exactly as typed, or undefined when cancelled. `initialText` and
    // `quote` may be undefined.
    function edit(context, initialText, quote) {
        const properties = {}
        if (initialText !== undefined)
            properties.initialText = initialText
        if (quote !== undefined)
            properties.quote = quote
        return Overlays.showDialog(context, editorComponent, properties)
    }
}
