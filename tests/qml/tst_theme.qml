import QtQuick
import QtTest
import Lirafon

TestCase {
    name: "Theme"

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Theme.appearanceMode = "light"
        tryVerify(() => Qt.colorEqual(Theme.palette.background, "#F7F5FC"))
    }

    function test_modes_pick_their_palette_data() {
        return [
            { tag: "light", mode: "light", brand: "#6A1BE0", background: "#F7F5FC", dark: false },
            { tag: "dark", mode: "dark", brand: "#A98BFF", background: "#0B0616", dark: true },
            { tag: "sepia", mode: "sepia", brand: "#5E2BB8", background: "#F4ECD8", dark: false },
        ]
    }

    function test_modes_pick_their_palette(data) {
        Theme.appearanceMode = data.mode
        compare(Theme.appearanceMode, data.mode)
        compare(Theme.dark, data.dark)
        // The colours on screen reach the new palette once the change has run.
        tryVerify(() => Qt.colorEqual(Theme.palette.background, data.background)
                  && Qt.colorEqual(Theme.palette.brand, data.brand), 1000)
        verify(Qt.colorEqual(Theme.typography.bodyLarge.color, Theme.palette.text))
    }

    function test_without_a_desktop_the_text_scale_is_one() {
        compare(Theme.textScale, 1)
        compare(Theme.typography.bodyMedium.size, 14.5)
        compare(Theme.typography.titleLarge.weight, 600)
    }

    function test_tokens() {
        compare(Theme.pageHorizontal(599.9), 20)
        compare(Theme.pageHorizontal(600), 32)
        compare(Theme.glow(Theme.palette.brand)[0].blur, 24)
        compare(Theme.cardShadow(Theme.palette.shadow, false).length, 2)
        Theme.appearanceMode = "sepia"
        verify(Qt.colorEqual(Theme.highlightBackground("green"), "#D4F3D8"))
        Theme.appearanceMode = "dark"
        verify(Qt.colorEqual(Theme.highlightBackground("green"), "#1F4A2C"))
        verify(Qt.colorEqual(Theme.colorScheme.onError, "#2D1618"))
    }
}
