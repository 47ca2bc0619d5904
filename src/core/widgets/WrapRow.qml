import QtQuick

// Lays its items out in rows, wrapping when a row is full, each row aligned to the centre or to
// the end. With `stack`, items that do not all fit in one row get a row each.
Item {
    id: root

    // The items shown, in order; an item taken out of the list is taken out of the row.
    property var items: []

    property real spacing: 12
    property real runSpacing: 12
    // Qt.AlignHCenter or Qt.AlignRight (the end, mirrored right to left).
    property int alignment: Qt.AlignHCenter
    property bool stack: false
    property var placed: []

    function relayout() {
        const items = root.items.filter(item => item)
        const available = width > 0 ? width : Infinity
        let oneRow = 0
        for (const item of items)
            oneRow += item.implicitWidth
        oneRow += Math.max(0, items.length - 1) * spacing
        const stacked = stack && oneRow > available

        const rows = []
        let row = []
        let rowWidth = 0
        for (const item of items) {
            const w = Math.min(item.implicitWidth, available)
            if (row.length > 0 && (stacked || rowWidth + spacing + w > available)) {
                rows.push({ items: row, width: rowWidth })
                row = []
                rowWidth = 0
            }
            rowWidth += (row.length > 0 ? spacing : 0) + w
            row.push(item)
        }
        if (row.length > 0)
            rows.push({ items: row, width: rowWidth })

        const lineWidth = isFinite(available) ? available : oneRow
        const mirrored = LayoutMirroring.enabled
        let y = 0
        for (const r of rows) {
            let rowHeight = 0
            for (const item of r.items)
                rowHeight = Math.max(rowHeight, item.implicitHeight)
            let x = alignment === Qt.AlignRight ? lineWidth - r.width : (lineWidth - r.width) / 2
            for (const item of r.items) {
                item.width = Math.min(item.implicitWidth, available)
                item.height = item.implicitHeight
                item.x = mirrored ? lineWidth - x - item.width : x
                item.y = y + (rowHeight - item.height) / 2
                x += item.width + spacing
            }
            y += rowHeight + runSpacing
        }
        implicitWidth = oneRow
        implicitHeight = rows.length > 0 ? y - runSpacing : 0
    }

    function scheduleLayout() {
        Qt.callLater(relayout)
    }

    function place() {
        for (const item of placed) {
            if (items.indexOf(item) < 0 && item.parent === root) {
                item.parent = null
                item.implicitWidthChanged.disconnect(scheduleLayout)
                item.implicitHeightChanged.disconnect(scheduleLayout)
            }
        }
        for (const item of items) {
            if (item && item.parent !== root) {
                item.parent = root
                item.implicitWidthChanged.connect(scheduleLayout)
                item.implicitHeightChanged.connect(scheduleLayout)
            }
        }
        placed = items.slice()
        relayout()
    }

    onItemsChanged: place()
    onWidthChanged: scheduleLayout()
    Component.onCompleted: place()
}
