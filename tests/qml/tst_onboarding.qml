import QtQuick
import QtTest
import Lirafon

// The introduction in a window of 1280 × 720 (and smaller ones): where the illustration's
// pieces sit, how the text is spaced, and how the pages turn from the keyboard and the wheel.
Item {
    id: root
    width: 1280
    height: 720

    Component {
        id: screenComponent
        OnboardingScreen {}
    }

    TestCase {
        name: "Onboarding"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
            root.LayoutMirroring.enabled = false
            root.LayoutMirroring.childrenInherit = true
            root.width = 1280
            root.height = 720
        }

        function find(item, objectName) {
            if (item.objectName === objectName)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], objectName)
                if (found)
                    return found
            }
            return null
        }

        function makeScreen() {
            const screen = createTemporaryObject(screenComponent, root, { width: root.width, height: root.height })
            verify(screen)
            screen.forceActiveFocus()
            waitForRendering(screen)
            return screen
        }

        function rectIn(item, ancestor) {
            const p = item.mapToItem(ancestor, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }

        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }

        // The text's own box: the lines it paints, not the width of the column.
        function paintedRect(text, ancestor) {
            const left = (text.width - text.paintedWidth) / 2
            const p = text.mapToItem(ancestor, left, 0)
            return Qt.rect(p.x, p.y, text.paintedWidth, text.paintedHeight)
        }

        function test_satellites_sit_at_their_places_and_clear_the_text_data() {
            return [
                { tag: "1280 × 720", width: 1280, height: 720 },
                { tag: "1280 × 1000", width: 1280, height: 1000 },
                { tag: "360 × 480", width: 360, height: 480 },
            ]
        }

        function test_satellites_sit_at_their_places_and_clear_the_text(data) {
            root.width = data.width
            root.height = data.height
            const screen = makeScreen()
            const pager = find(screen, "pager")
            const places = [[-0.95, -0.55], [0.98, -0.2], [-0.6, 0.95]]
            for (let page = 0; page < 6; ++page) {
                const slide = pager.itemAtIndex(page)
                verify(slide, "page " + page)
                const picture = find(slide, "illustration")
                const s = picture.size
                compare(s, Math.max(150, Math.min(260, pager.height * 0.48)))
                compare(picture.width, s)
                compare(picture.height, s)
                const title = find(slide, "slideTitle")
                const body = find(slide, "slideBody")
                // The title starts 32 px below the square.
                fuzzyCompare(title.mapToItem(picture, 0, 0).y, s + 32, 0.5)
                const texts = [paintedRect(title, slide), paintedRect(body, slide)]
                const count = page === 0 ? 0 : 3
                for (let i = 0; i < 3; ++i) {
                    const satellite = find(picture, "satellite" + i)
                    if (i >= count) {
                        verify(!satellite, "page " + page + " satellite " + i)
                        continue
                    }
                    const centre = satellite.mapToItem(picture, satellite.width / 2, satellite.height / 2)
                    fuzzyCompare(centre.x, (places[i][0] + 1) / 2 * s, 0.5)
                    fuzzyCompare(centre.y, (places[i][1] + 1) / 2 * s, 0.5)
                    fuzzyCompare(satellite.width, 0.22 * s, 0.01)
                    const box = rectIn(satellite, slide)
                    for (const text of texts)
                        verify(!overlaps(box, text), "page " + page + " satellite " + i + " overlaps the text")
                }
            }
        }

        function test_the_body_lines_are_one_and_a_half_sizes_apart() {
            const screen = makeScreen()
            const body = find(find(screen, "pager").itemAtIndex(1), "slideBody")
            verify(body.lineCount >= 2)
            fuzzyCompare(body.paintedHeight / body.lineCount, 16 * 1.55, 0.5)
        }

        function test_the_arrow_keys_turn_the_pages_data() {
            return [
                { tag: "left to right", mirrored: false, forward: Qt.Key_Right, back: Qt.Key_Left },
                { tag: "mirrored", mirrored: true, forward: Qt.Key_Left, back: Qt.Key_Right },
            ]
        }

        function test_the_arrow_keys_turn_the_pages(data) {
            root.LayoutMirroring.enabled = data.mirrored
            const screen = makeScreen()
            const pager = find(screen, "pager")
            keyClick(data.forward)
            tryCompare(screen, "page", 1)
            keyClick(data.forward)
            keyClick(data.forward)
            tryCompare(screen, "page", 3)
            keyClick(data.back)
            tryCompare(screen, "page", 2)
            // The turn ends with the page filling the pager.
            tryVerify(() => Math.abs(pager.contentX - pager.pageX(2)) < 0.5)
            // Nothing before the first page.
            for (let i = 0; i < 4; ++i)
                keyClick(data.back)
            tryCompare(screen, "page", 0)
        }

        function test_the_wheel_turns_the_pages_data() {
            return [
                { tag: "wheel", mirrored: false, forward: [0, -120], back: [0, 120] },
                { tag: "sideways", mirrored: false, forward: [-120, 0], back: [120, 0] },
                { tag: "sideways mirrored", mirrored: true, forward: [120, 0], back: [-120, 0] },
            ]
        }

        function test_the_wheel_turns_the_pages(data) {
            root.LayoutMirroring.enabled = data.mirrored
            const screen = makeScreen()
            const pager = find(screen, "pager")
            mouseWheel(pager, pager.width / 2, pager.height / 2, data.forward[0], data.forward[1])
            tryCompare(screen, "page", 1)
            mouseWheel(pager, pager.width / 2, pager.height / 2, data.back[0], data.back[1])
            tryCompare(screen, "page", 0)
            // A touchpad's small steps add up to one page.
            for (let i = 0; i < 5; ++i)
                mouseWheel(pager, pager.width / 2, pager.height / 2, data.forward[0] / 5, data.forward[1] / 5)
            tryCompare(screen, "page", 1)
            wait(500)
            compare(screen.page, 1)
        }

        function test_tab_reaches_only_what_shows() {
            const screen = makeScreen()
            const reached = function() {
                const names = []
                for (let i = 0; i < 4; ++i) {
                    keyClick(Qt.Key_Tab)
                    const item = root.Window.activeFocusItem
                    verify(item && item.visible && item.opacity > 0 && item.enabled, "a tab stop that does not show")
                    if (names.indexOf(item.objectName) < 0)
                        names.push(item.objectName)
                }
                return names.sort()
            }
            compare(reached(), ["nextButton", "skipButton"])
            // On the last page the skip button is gone, and so is its tab stop.
            for (let i = 0; i < 5; ++i)
                keyClick(Qt.Key_Right)
            tryCompare(screen, "page", 5)
            tryCompare(find(screen, "skipButton"), "opacity", 0)
            compare(reached(), ["nextButton"])
        }

        function test_the_start_arrow_points_forward_data() {
            return [{ tag: "left to right", mirrored: false }, { tag: "mirrored", mirrored: true }]
        }

        function test_the_start_arrow_points_forward(data) {
            root.LayoutMirroring.enabled = data.mirrored
            const screen = makeScreen()
            for (let i = 0; i < 5; ++i)
                keyClick(data.mirrored ? Qt.Key_Left : Qt.Key_Right)
            tryCompare(screen, "page", 5)
            let arrow = null
            const search = function(item) {
                if (item.name === "arrow_forward")
                    arrow = item
                for (let i = 0; i < item.children.length; ++i)
                    search(item.children[i])
            }
            tryVerify(() => { search(find(screen, "nextButton")); return arrow !== null && arrow.visible })
            compare(arrow.mirrored, data.mirrored)
        }
    }
}
