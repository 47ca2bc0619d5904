import QtQuick

// Keeps the control that the keyboard reached in view: when the window's focus moves to an item
// inside `content`, `flickable` scrolls just enough to show it, with a 16 px margin.
//     FocusInView { flickable: scroller; content: column }
QtObject {
    id: root

    required property Flickable flickable
    // The flickable's content column.
    required property Item content

    function reveal(item) {
        let inside = item
        while (inside && inside !== content)
            inside = inside.parent
        if (!inside)
            return
        const top = content.mapFromItem(item, 0, 0).y + content.y
        const bottom = top + item.height
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top - 16)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(flickable.contentHeight - flickable.height, bottom - flickable.height + 16)
    }

    property Connections follower: Connections {
        target: root.content.Window.window

        function onActiveFocusItemChanged() {
            // The view that held it may be gone already (a switched-out body).
            if (!root || !root.content || !root.content.Window.window)
                return
            const item = root.content.Window.window.activeFocusItem
            if (item && root.content.visible)
                root.reveal(item)
        }
    }
}
