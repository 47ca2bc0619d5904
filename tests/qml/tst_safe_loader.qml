import QtQuick
import QtTest
import Lirafon

Item {
    id: root
    width: 400
    height: 300

    Component { id: safeLoader; SafeLoader {} }
    Component { id: goodPiece; Rectangle { objectName: "goodPiece"; implicitWidth: 50; implicitHeight: 20 } }

    TestCase {
        name: "SafeLoader"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function test_a_loader_gone_before_its_replacement_leaves_nothing_behind() {
            ignoreWarning(/NeedsTitle\.qml/)
            const loader = safeLoader.createObject(root, { source: Qt.resolvedUrl("data/NeedsTitle.qml") })
            loader.destroy()
            wait(50)
        }

        function test_a_piece_that_builds_is_shown() {
            const loader = createTemporaryObject(safeLoader, root, { sourceComponent: goodPiece })
            compare(loader.item.objectName, "goodPiece")
            verify(!loader.failed)
        }

        function test_a_piece_that_cannot_be_built_is_replaced_data() {
            return [
                { tag: "unknown type", source: "data/BrokenPiece.qml", warning: /BrokenPiece\.qml.*NoSuchType/ },
                { tag: "missing file", source: "data/Missing.qml", warning: /Missing\.qml/ },
                { tag: "required property unset", source: "data/NeedsTitle.qml", warning: /NeedsTitle\.qml.*title/ },
            ]
        }

        function test_a_piece_that_cannot_be_built_is_replaced(data) {
            ignoreWarning(data.warning)
            const loader = createTemporaryObject(safeLoader, root, { source: Qt.resolvedUrl(data.source) })
            tryVerify(() => loader.failed)
            compare(loader.status, Loader.Ready)
            compare(loader.item.objectName, "failedPiece")
            verify(Qt.colorEqual(loader.item.color, "#FDF2F2"))
            verify(Qt.colorEqual(loader.item.border.color, "#E6BDBD"))
            compare(loader.item.radius, 16)
            compare(loader.item.LayoutMirroring.enabled, false)
        }

        function test_the_failed_piece_ignores_the_theme() {
            Theme.appearanceMode = "dark"
            ignoreWarning(/BrokenPiece\.qml/)
            const loader = createTemporaryObject(safeLoader, root, { source: Qt.resolvedUrl("data/BrokenPiece.qml") })
            tryVerify(() => loader.failed)
            verify(Qt.colorEqual(loader.item.color, "#FDF2F2"))
            Theme.appearanceMode = "light"
        }
    }
}
