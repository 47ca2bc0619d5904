import QtQuick
import QtQuick.Layouts
import QtTest
import Lirafon

Item {
    id: root
    width: 480
    height: 640

    Component { id: fadeSlideIn; FadeSlideIn { Rectangle { implicitWidth: 100; implicitHeight: 40 } } }
    Component { id: pressableScale; PressableScale { Rectangle { implicitWidth: 120; implicitHeight: 60 } } }
    Component { id: smoothSwitcher; SmoothSwitcher { sourceComponent: block } }
    Component { id: block; Rectangle { implicitWidth: 80; implicitHeight: 30 } }
    Component { id: otherBlock; Rectangle { implicitWidth: 90; implicitHeight: 50 } }
    Component { id: badge; AppBadge { label: "PDF"; iconName: "description" } }
    Component { id: statusPill; StatusPill { label: "Lecture"; pulsing: true } }
    Component { id: primaryButton; PrimaryButton { text: "Commencer"; iconName: "refresh" } }
    Component { id: secondaryButton; SecondaryButton { text: "Fermer"; iconName: "close" } }
    Component { id: circleIconButton; CircleIconButton { iconName: "close"; tooltip: "Fermer" } }
    Component { id: card; AppCard { shadow: true; AppText { text: "Carte" } } }
    Component { id: notice; AppNotice { message: "Tout reste sur l’appareil." } }
    Component { id: sectionLabel; SectionLabel { caption: "Lecture" } }
    Component { id: icon; AppIcon { name: "info"; filled: true } }
    Component { id: text; AppText {} }
    Component { id: gradientBox; DiagonalGradientBox { width: 200; height: 100; radius: 20; startColor: "#ff0000"; endColor: "#0000ff" } }

    TestCase {
        name: "ViewKit"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function cleanupTestCase() {
            Theme.appearanceMode = "light"
        }

        function test_every_part_builds_in_every_theme_data() {
            return [{ tag: "light" }, { tag: "dark" }, { tag: "sepia" }]
        }

        function test_every_part_builds_in_every_theme(data) {
            Theme.appearanceMode = data.tag
            const parts = [fadeSlideIn, pressableScale, smoothSwitcher, badge, statusPill, primaryButton,
                           secondaryButton, circleIconButton, card, notice, sectionLabel, icon]
            for (const part of parts) {
                const item = createTemporaryObject(part, root)
                verify(item !== null, part.url)
                verify(item.implicitWidth > 0 && item.implicitHeight > 0)
            }
            // Let the palette animation run over the new parts.
            wait(250)
        }

        function test_text_is_plain_and_styled_by_the_theme() {
            const label = createTemporaryObject(text, root, { text: "<b>gras</b> &amp;", textStyle: Theme.typography.titleLarge })
            compare(label.textFormat, Text.PlainText)
            compare(label.font.pixelSize, 18)
            compare(label.font.weight, 600)
            // Markup is shown as typed.
            verify(label.implicitWidth > createTemporaryObject(text, root, { text: "gras &", textStyle: Theme.typography.titleLarge }).implicitWidth)
        }

        // Each role's lines are its height factor times its size apart (16 px body large: 24.8 px).
        function test_every_text_style_spaces_its_lines_by_its_height_factor_data() {
            return [
                { tag: "display small", role: "displaySmall", size: 32, factor: 1.18 },
                { tag: "headline medium", role: "headlineMedium", size: 26, factor: 1.22 },
                { tag: "headline small", role: "headlineSmall", size: 21, factor: 1.28 },
                { tag: "title large", role: "titleLarge", size: 18, factor: 1.3 },
                { tag: "title medium", role: "titleMedium", size: 15.5, factor: 1.35 },
                { tag: "title small", role: "titleSmall", size: 13.5, factor: 1.35 },
                { tag: "body large", role: "bodyLarge", size: 16, factor: 1.55 },
                { tag: "body medium", role: "bodyMedium", size: 14.5, factor: 1.5 },
                { tag: "body small", role: "bodySmall", size: 13, factor: 1.45 },
                { tag: "label large", role: "labelLarge", size: 15, factor: 1.2 },
                { tag: "label medium", role: "labelMedium", size: 13, factor: 1.2 },
                { tag: "label small", role: "labelSmall", size: 11.5, factor: 1.2 },
            ]
        }

        function test_every_text_style_spaces_its_lines_by_its_height_factor(data) {
            const style = Theme.typography[data.role]
            const label = createTemporaryObject(text, root, { text: "Une\ndeux\ntrois\nquatre", textStyle: style })
            compare(label.lineCount, 4)
            fuzzyCompare(label.paintedHeight / 4, data.size * data.factor, 0.3)
        }

        function test_section_label_is_upper_cased() {
            const label = createTemporaryObject(sectionLabel, root, { caption: "Réglages de lecture" })
            compare(label.text, "RÉGLAGES DE LECTURE")
            compare(label.bottomPadding, 12)
        }

        function test_fade_slide_in_enters_from_below() {
            const entrance = createTemporaryObject(fadeSlideIn, root)
            verify(entrance.progress < 1)
            tryCompare(entrance, "progress", 1, 1000)
            compare(entrance.opacity, 1)
            fuzzyCompare(entrance.contentItem.mapToItem(entrance, 0, 0).y, 0, 0.01)

            // On the way the child is below its place by what is left of 16 px, and the entrance
            // keeps the child's height throughout, so the layout around it never moves.
            const held = createTemporaryObject(fadeSlideIn, root, { delay: 60000 })
            for (const progress of [0, 0.25, 0.5, 1]) {
                held.progress = progress
                compare(held.contentItem.mapToItem(held, 0, 0).y, (1 - progress) * 16, progress)
                compare(held.implicitHeight, 40, progress)
                compare(held.contentItem.height, held.height, progress)
                compare(held.opacity, progress)
            }
        }

        function test_fade_slide_in_removed_before_its_delay_never_starts() {
            const entrance = createTemporaryObject(fadeSlideIn, root, { delay: 200 })
            wait(50)
            compare(entrance.progress, 0)
            entrance.destroy()
            wait(250)
        }

        function test_pressable_scale_shrinks_only_when_interactive() {
            const idle = createTemporaryObject(pressableScale, root)
            mousePress(idle)
            wait(200)
            compare(idle.scale, 1)
            mouseRelease(idle)

            let taps = 0
            const pressable = createTemporaryObject(pressableScale, root, { interactive: true })
            pressable.clicked.connect(() => ++taps)
            mousePress(pressable)
            tryCompare(pressable, "scale", 0.96, 1000)
            mouseRelease(pressable)
            tryCompare(pressable, "scale", 1, 1000)
            compare(taps, 1)
        }

        function test_primary_button_while_loading() {
            let taps = 0
            const button = createTemporaryObject(primaryButton, root, { loading: true, loadingLabel: "Import…" })
            button.clicked.connect(() => ++taps)
            verify(!button.active)
            tryCompare(button, "opacity", 0.75, 1000)
            const content = button.contentItem
            const ring = findChildOfType(content, "ProgressRing")
            verify(ring.visible)
            verify(ring.children[0].item !== null, "the turning arc is built")
            verify(!findChildOfType(content, "AppIcon").visible)
            verify(findText(content, "Import…") !== null)
            mouseClick(button)
            compare(taps, 0)

            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(taps, 0)

            button.loading = false
            verify(button.active)
            verify(findChildOfType(content, "AppIcon").visible)
            compare(ring.children[0].item, null)
            tryCompare(button, "opacity", 1, 1000)
            mouseClick(button)
            compare(taps, 1)
        }

        function test_a_ring_is_built_only_while_it_shows() {
            const button = createTemporaryObject(primaryButton, root)
            const ring = findChildOfType(button.contentItem, "ProgressRing")
            verify(!ring.visible)
            compare(ring.children[0].item, null)
            button.loading = true
            const arc = ring.children[0].item
            verify(arc !== null)
            compare(arc.width, 18)
            compare(arc.stroke, 2.2)
            compare(arc.ring, ring)
        }

        function test_the_gradient_box_runs_from_corner_to_corner() {
            const box = createTemporaryObject(gradientBox, root)
            waitForRendering(box)
            const image = grabImage(box)
            // At a pixel's centre, the gradient is at (x·w + y·h) / (w² + h²).
            for (const p of [{ x: 100, y: 50 }, { x: 180, y: 10 }, { x: 20, y: 80 }, { x: 40, y: 10 }, { x: 160, y: 90 }]) {
                const t = ((p.x + 0.5) * 200 + (p.y + 0.5) * 100) / (200 * 200 + 100 * 100)
                const colour = image.pixel(p.x, p.y)
                fuzzyCompare(colour.r, 1 - t, 0.02)
                fuzzyCompare(colour.b, t, 0.02)
                compare(colour.a, 1)
            }
            // The corners are rounded off: the white window shows there (the gradient has no green).
            verify(image.pixel(1, 1).g > 0.9)
            verify(image.pixel(198, 98).g > 0.9)
        }

        function test_primary_button_without_icon_has_no_leading_gap() {
            const plain = createTemporaryObject(primaryButton, root, { iconName: "" })
            const label = findText(plain.contentItem, "Commencer")
            fuzzyCompare(plain.implicitWidth, label.implicitWidth + 40, 0.5)
            const withIcon = createTemporaryObject(primaryButton, root)
            compare(withIcon.implicitWidth, plain.implicitWidth + 20 + 12)
        }

        function test_disabled_buttons_are_muted() {
            verify(!createTemporaryObject(primaryButton, root, { enabled: false }).active)
            const secondary = createTemporaryObject(secondaryButton, root, { enabled: false })
            verify(Qt.colorEqual(findText(secondary.contentItem, "Fermer").color, Theme.palette.textMuted))
            const enabled = createTemporaryObject(secondaryButton, root)
            verify(Qt.colorEqual(findText(enabled.contentItem, "Fermer").color, enabled.color))
        }

        function test_status_pill_stops_pulsing_fully_opaque() {
            const pill = createTemporaryObject(statusPill, root)
            tryVerify(() => pill.dotOpacity < 0.9, 2000)
            pill.pulsing = false
            compare(pill.dotOpacity, 1)
            wait(100)
            compare(pill.dotOpacity, 1)
            pill.pulsing = true
            tryVerify(() => pill.dotOpacity < 0.9, 2000)
        }

        function test_smooth_switcher_animates_only_a_new_key() {
            const switcher = createTemporaryObject(smoothSwitcher, root, { key: "a" })
            const first = switcher.currentItem
            verify(first !== null)
            switcher.key = "a"
            compare(switcher.currentItem, first)
            compare(switcher.children.length, 1)

            switcher.sourceComponent = otherBlock
            switcher.key = "b"
            verify(switcher.currentItem !== first)
            compare(switcher.currentItem.implicitHeight, 50)
            // The outgoing child lies under the incoming one until it has faded out.
            compare(switcher.children.length, 2)
            verify(switcher.children[1].z > switcher.children[0].z)
            tryCompare(switcher.children, "length", 1, 1000)
        }

        function test_card_is_a_tap_target_only_when_interactive() {
            let taps = 0
            const still = createTemporaryObject(card, root)
            mousePress(still)
            wait(200)
            compare(still.scale, 1)
            mouseRelease(still)

            const tappable = createTemporaryObject(card, root, { interactive: true })
            tappable.clicked.connect(() => ++taps)
            mousePress(tappable)
            tryCompare(tappable, "scale", 0.98, 1000)
            mouseRelease(tappable)
            compare(taps, 1)
        }

        function findText(item, text) {
            if (item.text === text && item.textFormat !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function findChildOfType(item, typeName) {
            if (String(item).startsWith(typeName))
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findChildOfType(item.children[i], typeName)
                if (found)
                    return found
            }
            return null
        }
    }
}
