import QtQuick
import QtTest
import Lirafon

Item {
    id: root
    width: 480
    height: 640

    Component { id: screen; Item { anchors.fill: parent } }

    TestCase {
        name: "Snacks"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function cleanup() {
            AppSnack.hostOf(root).hide()
        }

        function cleanupTestCase() {
            Theme.appearanceMode = "light"
        }

        function view(name) {
            return findChild(root.parent, name)
        }

        function test_one_host_per_window() {
            const page = createTemporaryObject(screen, root)
            compare(AppSnack.hostOf(page), AppSnack.hostOf(root))
        }

        function test_snacks_build_in_every_theme_data() {
            return [
                { tag: "light neutral", theme: "light", tone: "neutral" },
                { tag: "dark success", theme: "dark", tone: "success" },
                { tag: "sepia error", theme: "sepia", tone: "error" },
            ]
        }

        function test_snacks_build_in_every_theme(data) {
            Theme.appearanceMode = data.theme
            AppSnack.show(root, "Message", data.tone)
            compare(AppSnack.hostOf(root).tone, data.tone)
            tryCompare(view("snack"), "opacity", 1, 1000)
        }

        function test_a_second_snack_replaces_the_first_at_once() {
            AppSnack.show(root, "Premier")
            const host = AppSnack.hostOf(root)
            AppSnack.show(root, "<b>Second</b>", "success")
            compare(host.message, "<b>Second</b>")
            const message = view("snackMessage")
            compare(message.text, "<b>Second</b>")
            compare(message.textFormat, Text.PlainText)
            verify(!view("snackAction").visible)
        }

        function test_a_captured_host_still_shows_after_its_screen_is_gone() {
            const page = screen.createObject(root)
            const host = AppSnack.hostOf(page)
            page.destroy()
            wait(0)
            AppSnack.showWith(host, "Document importé", "success")
            verify(host.shown)
            tryCompare(view("snack"), "opacity", 1, 1000)
            compare(view("snackMessage").text, "Document importé")
        }

        function test_the_action_hides_the_snack_then_runs() {
            let ran = 0
            AppSnack.show(root, "La lecture s’est interrompue", "error", { label: "Réessayer", action: () => ++ran })
            tryCompare(view("snack"), "opacity", 1, 1000)
            const button = view("snackAction")
            verify(button.visible)
            compare(button.text, "Réessayer")
            mouseClick(button)
            compare(ran, 1)
            verify(!AppSnack.hostOf(root).shown)
            tryCompare(view("snack"), "visible", false, 1000)
        }

        function test_a_snack_swiped_down_goes() {
            AppSnack.show(root, "Glisser", "neutral", { label: "Annuler", action: () => {} })
            const snack = view("snack")
            tryCompare(snack, "opacity", 1, 1000)
            mouseDrag(snack, 40, 10, 0, 60, Qt.LeftButton, Qt.NoModifier, 20)
            verify(!AppSnack.hostOf(root).shown)
        }
    }
}
