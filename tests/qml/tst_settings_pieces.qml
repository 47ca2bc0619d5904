import QtQuick
import QtQuick.Layouts
import QtTest
import Lirafon

Item {
    id: root
    width: 1100
    height: 600

    Component {
        id: usageBar
        StorageUsageBar {
            width: 1007
        }
    }

    Component {
        id: mirroredBar
        Item {
            property alias bar: bar
            width: 1007
            height: 10
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            StorageUsageBar {
                id: bar
                width: 1007
            }
        }
    }

    Component {
        id: categoryRow
        StorageCategoryRow {
            width: 500
        }
    }

    Component {
        id: group
        SettingsGroup {
            id: tiles
            width: 500
            KeyboardActivation {}
            property int taps: 0
            property alias first: first
            property alias hidden: hidden
            property alias last: last
            SettingsTile { id: first; title: "Langue"; subtitle: "Langue du système"; interactive: true; onClicked: tiles.taps += 1 }
            SettingsTile { id: hidden; title: "Développé par"; visible: false }
            SettingsTile { id: last; title: "Version"; trailing: "1.0.1" }
        }
    }

    Component {
        id: appearanceCard
        AppearanceCard {
            width: 200
            mode: "dark"
        }
    }

    TestCase {
        name: "SettingsPieces"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function segments(bar) {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === "usageSegment")
                        found.push(child)
                    walk(child)
                }
            }
            walk(bar)
            return found
        }

        function test_nothing_used_is_one_sunken_bar() {
            const bar = createTemporaryObject(usageBar, root, { segments: [] })
            verify(findChild(bar, "emptyUsageBar").visible)
            compare(findChild(bar, "emptyUsageBar").color, Theme.palette.sunken)
            compare(segments(bar).length, 0)
        }

        function test_each_segment_is_as_wide_as_its_weight_in_its_colour() {
            const bar = createTemporaryObject(usageBar, root, {
                segments: [{ colorRole: "brand", weight: 8 }, { colorRole: "success", weight: 999 }]
            })
            verify(!findChild(bar, "emptyUsageBar").visible)
            const shown = segments(bar)
            compare(shown.length, 2)
            fuzzyCompare(shown[0].width, 8, 0.01)
            fuzzyCompare(shown[1].width, 999, 0.01)
            compare(shown[0].color, Theme.palette.brand)
            compare(shown[1].color, Theme.palette.success)
            compare(shown[0].x, 0)
        }

        function test_segments_run_from_the_start_edge_right_to_left() {
            const holder = createTemporaryObject(mirroredBar, root)
            holder.bar.segments = [{ colorRole: "brand", weight: 8 }, { colorRole: "success", weight: 999 }]
            // The row places its pieces when it is next polished.
            wait(50)
            const shown = segments(holder.bar)
            fuzzyCompare(shown[0].x, 999, 0.01)
            compare(shown[1].x, 0)
        }

        function test_a_category_shows_its_size() {
            const row = createTemporaryObject(categoryRow, root, {
                category: { name: "cache", titleKey: "storage.cache", subtitleKey: "storage.cacheSub", icon: "cached",
                            colorRole: "textMuted", bytes: 0 }
            })
            compare(findChild(row, "categorySize").text, "0 o")
            row.category = { name: "cache", titleKey: "storage.cache", subtitleKey: "storage.cacheSub",
                             icon: "cached", colorRole: "textMuted", bytes: 2048 }
            compare(findChild(row, "categorySize").text, "2,0 Ko")
        }

        function test_a_group_divides_the_tiles_it_shows_and_only_an_interactive_tile_reacts() {
            const card = createTemporaryObject(group, root)
            verify(!card.first.dividerAbove)
            verify(card.last.dividerAbove)
            card.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            // The version row is not a stop of the keyboard.
            verify(!card.last.activeFocus)
            card.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Space)
            compare(card.taps, 2)
        }

        function test_the_keyboard_shows_where_it_is() {
            const card = createTemporaryObject(group, root)
            const wash = findChild(card.first, "tileWash")
            compare(wash.opacity, 0)
            card.first.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => wash.opacity > 0.05)

            const choice = createTemporaryObject(appearanceCard, root)
            const ring = findChild(choice, "focusRing")
            verify(!ring.visible)
            choice.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible)
            compare(ring.border.color, Theme.palette.brand)
        }
    }
}
