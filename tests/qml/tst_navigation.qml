import QtQuick
import QtTest
import Lirafon

// The rail and the bar in every interface language, at the text scales 1.0 and 1.5 (drawn at
// the cap of 1.3): no label is ever cut or runs into its neighbour, and the colours follow the
// selection.
Item {
    id: root
    width: 1280
    height: 720

    readonly property var destinations: [
        { label: "nav.home", icon: "home" },
        { label: "nav.library", icon: "menu_book" },
        { label: "nav.learn", icon: "school" },
        { label: "nav.speak", icon: "mic" }
    ]
    readonly property var languages: ["fr", "en", "rw", "sw", "ln", "es", "pt", "de", "ar"]
    // The desktop's text scale and the scale the labels are drawn at.
    readonly property var scales: [{ system: 1.0, drawn: 1.0 }, { system: 1.5, drawn: 1.3 }]

    Component {
        id: railComponent
        NavigationRail { destinations: root.destinations; height: 720 }
    }
    Component {
        id: barComponent
        NavigationBar { destinations: root.destinations }
    }
    Component {
        id: textComponent
        AppText {}
    }

    TestCase {
        name: "Navigation"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function cleanup() {
            testLanguage.use("fr")
            root.LayoutMirroring.enabled = false
        }

        function destinationsOf(item) {
            const found = []
            const walk = function(node) {
                if (node.labelItem !== undefined && node.iconName !== undefined)
                    found.push(node)
                for (let i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(item)
            return found
        }

        // The label's painted box within `space`, which must hold it whole.
        function verifyInside(label, space, what) {
            const left = label.mapToItem(space, 0, 0).x
            verify(left >= -0.5 && left + label.paintedWidth <= space.width + 0.5,
                   what + ": " + label.text + " is " + label.paintedWidth + " px wide at " + left + " in " + space.width)
        }

        function test_no_rail_label_is_cut() {
            for (const language of root.languages) {
                testLanguage.use(language)
                root.LayoutMirroring.enabled = language === "ar"
                for (const scale of root.scales) {
                    const rail = createTemporaryObject(railComponent, root, { labelScale: scale.drawn })
                    waitForRendering(rail)
                    const items = destinationsOf(rail)
                    compare(items.length, 4)
                    for (const item of items) {
                        verify(item.labelItem.visible)
                        verifyInside(item.labelItem, rail, language + " at " + scale.system)
                    }
                }
            }
        }

        function test_bar_labels_show_only_when_they_fit_and_then_never_meet() {
            for (const language of root.languages) {
                testLanguage.use(language)
                root.LayoutMirroring.enabled = language === "ar"
                for (const scale of root.scales) {
                    for (const width of [360, 480, 600, 839]) {
                        const bar = createTemporaryObject(barComponent, root, { labelScale: scale.drawn, width: width })
                        waitForRendering(bar)
                        compare(bar.height, 68)
                        for (const item of destinationsOf(bar)) {
                            compare(item.tooltip, item.label)
                            compare(item.labelItem.visible, bar.labelsFit)
                            if (bar.labelsFit) {
                                fuzzyCompare(item.width, width / 4, 1)
                                verifyInside(item.labelItem, item, language + " at " + scale.system + ", " + width + " px")
                            }
                        }
                    }
                }
            }
        }

        function test_a_bar_destination_builds_its_tooltip_when_hovered() {
            const bar = createTemporaryObject(barComponent, root, { width: 600, y: root.height - 68 })
            waitForRendering(bar)
            const item = destinationsOf(bar)[1]
            const tip = Array.from(item.children).find(child => String(child).startsWith("LazyToolTip"))
            compare(tip.item, null)
            mouseMove(item, item.width / 2, item.height / 2)
            verify(item.hovered)
            tryVerify(() => tip.item !== null && tip.item.opened, 2000)
            compare(tip.item.text, item.label)
            compare(tip.item.parent, item)
            fuzzyCompare(tip.item.x, (item.width - tip.item.width) / 2, 0.5)
            verify(tip.item.y < 0)
            mouseMove(bar, 1, -20)
            tryVerify(() => !tip.item.visible, 2000)
        }

        function test_the_fit_measures_label_medium_at_the_capped_scale() {
            testLanguage.use("de")
            const style = Theme.typographyAt(1.3).labelMedium
            let widest = 0
            for (const destination of root.destinations) {
                const text = createTemporaryObject(textComponent, root, { text: Strings.tr(destination.label), textStyle: style })
                widest = Math.max(widest, text.implicitWidth)
            }
            const bar = createTemporaryObject(barComponent, root, { labelScale: 1.3, width: Math.floor(widest * 4) - 8 })
            verify(!bar.labelsFit)
            bar.width = Math.ceil(widest * 4) + 8
            verify(bar.labelsFit)
        }

        function test_colours_and_type_follow_the_selection_data() {
            return [{ tag: "rail", component: railComponent }, { tag: "bar", component: barComponent }]
        }

        function test_colours_and_type_follow_the_selection(data) {
            const navigation = createTemporaryObject(data.component, root, { labelScale: 1.3, width: 600, currentIndex: 1 })
            const items = destinationsOf(navigation)
            const style = Theme.typographyAt(1.3).labelSmall
            for (let i = 0; i < items.length; ++i) {
                const label = items[i].labelItem
                const expected = i === 1 ? Theme.palette.brand : Theme.palette.textMuted
                verify(Qt.colorEqual(label.color, expected), items[i].label)
                verify(Qt.colorEqual(items[i].tint, expected))
                fuzzyCompare(label.font.pointSize / Theme.pointsPerPixel, style.size, 0.01)
                fuzzyCompare(label.font.letterSpacing, 0.1, 0.01)
                compare(label.font.weight, style.weight)
            }
            let chosen = -1
            navigation.selected.connect(index => chosen = index)
            mouseClick(items[3])
            compare(chosen, 3)
        }
    }
}
