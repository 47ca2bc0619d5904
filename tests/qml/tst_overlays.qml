import QtQuick
import QtQuick.Layouts
import QtTest
import Lirafon

Item {
    id: root
    width: 600
    height: 800

    Component {
        id: plainSheet
        AppSheet {
            title: "Minuterie"
            subtitle: "Arrête la lecture"
            AppText { text: "Corps de la feuille" }
        }
    }

    Component {
        id: plainDialog
        AppDialog {
            message: "Un message"
            content: AppText { text: "Contenu" }
        }
    }

    Component {
        id: sheetAction
        SheetAction {}
    }

    TestCase {
        id: test
        name: "Overlays"
        when: windowShown

        property var result
        property bool settled: false

        function init() {
            failOnWarning(/.?/)
            result = "pending"
            settled = false
        }

        function cleanup() {
            // Nothing stays open for the next test.
            tryVerify(() => findOpen() === null, 2000)
        }

        function cleanupTestCase() {
            Theme.appearanceMode = "light"
        }

        function await_(promise) {
            promise.then(value => {
                result = value
                settled = true
            })
        }

        function findOpen() {
            for (const name of ["dialog", "sheet"]) {
                const overlay = findChild(root, name)
                if (overlay && overlay.visible)
                    return overlay
            }
            return null
        }

        function openedOverlay() {
            tryVerify(() => findOpen() !== null && findOpen().opened, 2000)
            const overlay = findOpen()
            return overlay
        }

        function tapBarrier() {
            mouseClick(root, 5, 5)
        }

        function test_overlays_build_in_every_theme_data() {
            return [{ tag: "light" }, { tag: "dark" }, { tag: "sepia" }]
        }

        function test_overlays_build_in_every_theme(data) {
            Theme.appearanceMode = data.tag
            await_(Overlays.showDialog(root, plainDialog, { title: "Titre" }))
            openedOverlay().close()
            tryVerify(() => settled)
            await_(Overlays.showSheet(root, plainSheet))
            openedOverlay().close()
            tryVerify(() => settled)
        }

        function test_confirm_dismissed_by_the_barrier_gives_false() {
            await_(Overlays.confirm(root, "Supprimer ?", "Ce document sera supprimé.", "Supprimer"))
            const dialog = openedOverlay()
            compare(dialog.cancelButton.text, "Annuler")
            verify(Qt.colorEqual(dialog.confirmButton.color, Theme.palette.danger))
            tapBarrier()
            tryVerify(() => settled)
            compare(result, false)
        }

        function test_confirm_gives_true_only_from_its_confirm_button() {
            await_(Overlays.confirm(root, "Supprimer ?", "Sûr ?", "Supprimer", "Garder"))
            let dialog = openedOverlay()
            compare(dialog.cancelButton.text, "Garder")
            mouseClick(dialog.cancelButton)
            tryVerify(() => settled)
            compare(result, false)

            init()
            await_(Overlays.confirm(root, "Supprimer ?", "Sûr ?", "Supprimer"))
            dialog = openedOverlay()
            mouseClick(dialog.confirmButton)
            tryVerify(() => settled)
            compare(result, true)
        }

        function test_prompt_gives_the_text_as_typed() {
            await_(Overlays.prompt(root, { title: "Renommer", hint: "Titre" }))
            const dialog = openedOverlay()
            compare(dialog.confirmButton.text, "Enregistrer")
            const field = findChild(dialog.contentItem, "promptField")
            tryVerify(() => field.activeFocus)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Space)
            mouseClick(dialog.confirmButton)
            tryVerify(() => settled)
            compare(result, "  x ")
        }

        function test_prompt_cancelled_gives_none() {
            await_(Overlays.prompt(root, { title: "Renommer", hint: "Titre", initialValue: "Ancien" }))
            const dialog = openedOverlay()
            compare(findChild(dialog.contentItem, "promptField").text, "Ancien")
            mouseClick(dialog.cancelButton)
            tryVerify(() => settled)
            compare(result, undefined)
        }

        function test_prompt_on_one_line_confirms_with_enter() {
            await_(Overlays.prompt(root, { title: "Mot", hint: "", initialValue: "lire", maxLength: 10 }))
            const dialog = openedOverlay()
            compare(findChild(dialog.contentItem, "lengthCounter").text, "4/10")
            tryVerify(() => findChild(dialog.contentItem, "promptField").activeFocus)
            keyClick(Qt.Key_Return)
            tryVerify(() => settled)
            compare(result, "lire")
        }

        function test_prompt_on_several_lines_takes_line_breaks() {
            await_(Overlays.prompt(root, { title: "Note", hint: "", maxLines: 4, maxLength: 5 }))
            const dialog = openedOverlay()
            const field = findChild(dialog.contentItem, "promptField")
            tryVerify(() => field.area.activeFocus)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_B)
            compare(field.text, "a\nb")
            // The limit cuts what goes beyond it.
            field.text = "abcdefgh"
            compare(field.text, "abcde")
            field.text = "abcd\uD83D\uDE00"
            compare(field.text, "abcd")
            mouseClick(dialog.confirmButton)
            tryVerify(() => settled)
            compare(result, "abcd")
        }

        function test_titles_are_shown_literally() {
            await_(Overlays.showDialog(root, plainDialog, { title: "<b>Gras</b> &lt;" }))
            const dialog = openedOverlay()
            const title = findChild(dialog.contentItem, "dialogTitle")
            compare(title.text, "<b>Gras</b> &lt;")
            compare(title.textFormat, Text.PlainText)
            dialog.close()
            tryVerify(() => settled)

            init()
            await_(Overlays.showSheet(root, plainSheet, true, { title: "<i>Feuille</i>" }))
            const sheet = openedOverlay()
            compare(findChild(sheet.contentItem, "sheetTitle").text, "<i>Feuille</i>")
            compare(findChild(sheet.contentItem, "sheetTitle").textFormat, Text.PlainText)
            sheet.close()
            tryVerify(() => settled)
        }

        function test_a_dismissible_sheet_closes_from_the_barrier() {
            await_(Overlays.showSheet(root, plainSheet))
            const sheet = openedOverlay()
            compare(findChild(sheet.contentItem, "dragHandle").Accessible.name, "Faites glisser vers le bas pour fermer")
            tapBarrier()
            tryVerify(() => settled)
            compare(result, undefined)
        }

        function test_a_dismissible_sheet_closes_when_dragged_down() {
            await_(Overlays.showSheet(root, plainSheet))
            const sheet = openedOverlay()
            mouseDrag(findChild(sheet.contentItem, "sheetGrip"), 100, 10, 0, 250, Qt.LeftButton, Qt.NoModifier, 20)
            tryVerify(() => settled)
        }

        function test_a_sheet_that_is_not_dismissible_refuses_drag_and_barrier() {
            await_(Overlays.showSheet(root, plainSheet, false))
            const sheet = openedOverlay()
            tapBarrier()
            wait(100)
            verify(sheet.opened)
            mouseDrag(findChild(sheet.contentItem, "sheetGrip"), 100, 10, 0, 250, Qt.LeftButton, Qt.NoModifier, 20)
            wait(100)
            verify(sheet.opened)
            verify(!settled)
            // Its own close button still closes it.
            const close = findChild(sheet.contentItem, "sheetClose")
            compare(close.tooltip, "Fermer")
            mouseClick(close)
            tryVerify(() => settled)
            compare(result, undefined)
        }

        function test_sheet_height_is_limited_and_scrolls() {
            const tall = []
            for (let i = 0; i < 40; ++i)
                tall.push(sheetAction.createObject(root, { icon: "info", label: "Entrée " + i, action: () => {} }))
            await_(Overlays.actionList(root, tall, "Beaucoup"))
            const sheet = openedOverlay()
            fuzzyCompare(sheet.height, root.height * 0.92, 1)
            sheet.close()
            tryVerify(() => settled)
        }

        function test_action_sheet_rows() {
            let ran = []
            const entries = [
                sheetAction.createObject(root, { icon: "refresh", label: "Actualiser", action: () => ran.push("refresh") }),
                sheetAction.createObject(root, { icon: "close", label: "Retirer", description: "Retire le dossier", destructive: true, action: () => ran.push("remove") }),
                sheetAction.createObject(root, { icon: "info", label: "Indisponible", enabled: false, action: () => ran.push("off") }),
            ]
            await_(Overlays.actionList(root, entries, "Dossier", "Documents"))
            let sheet = openedOverlay()
            const tiles = []
            collect(sheet.contentItem, "SheetActionTile", tiles)
            compare(tiles.length, 3)
            verify(Qt.colorEqual(tiles[0].iconColor, Theme.palette.brand))
            verify(Qt.colorEqual(tiles[0].labelColor, Theme.palette.text))
            verify(Qt.colorEqual(tiles[1].iconColor, Theme.palette.danger))
            verify(Qt.colorEqual(tiles[1].labelColor, Theme.palette.danger))
            verify(Qt.colorEqual(tiles[2].iconColor, Theme.palette.textMuted))
            verify(Qt.colorEqual(tiles[2].labelColor, Theme.palette.textMuted))

            mouseClick(tiles[2])
            wait(100)
            verify(sheet.opened)
            compare(ran, [])

            mouseClick(tiles[1])
            tryVerify(() => settled)
            compare(ran, ["remove"])
            verify(!sheet.visible || !sheet.opened)
        }

        function collect(item, typeName, found) {
            if (String(item).startsWith(typeName))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i], typeName, found)
        }
    }
}
