import QtQuick
import QtTest
import Lirafon

Item {
    id: root
    width: 480
    height: 640

    Component { id: errorView; ErrorView { anchors.fill: parent } }
    Component { id: emptyState; EmptyState { anchors.fill: parent; icon: "description"; title: "Aucun document"; message: "Importez un fichier." } }
    Component { id: loadingView; LoadingView { anchors.fill: parent; title: "Ouverture" } }
    Component { id: inlineNotice; InlineNotice { width: 400; title: "Ce dossier n’est plus accessible" } }
    Component { id: stateGlyph; StateGlyph { icon: "info" } }

    TestCase {
        name: "StateViews"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function cleanupTestCase() {
            Theme.appearanceMode = "light"
        }

        // The buttons the view shows, by object name.
        function shownButtons(view) {
            const row = findChild(view, "messageActions")
            if (!row.visible)
                return []
            return row.items.map(item => item.objectName)
        }

        function test_every_view_builds_in_every_theme_data() {
            return [{ tag: "light" }, { tag: "dark" }, { tag: "sepia" }]
        }

        function test_every_view_builds_in_every_theme(data) {
            Theme.appearanceMode = data.tag
            verify(createTemporaryObject(errorView, root, { failure: testFailures.of("corrupted") }))
            verify(createTemporaryObject(emptyState, root))
            verify(createTemporaryObject(loadingView, root, { message: "Un instant" }))
            verify(createTemporaryObject(inlineNotice, root, { tone: "info", message: "Détail" }))
            compare(createTemporaryObject(stateGlyph, root).implicitWidth, 84)
            wait(250)
        }

        function test_retry_shows_only_for_a_retryable_failure_with_an_action_data() {
            return [
                { tag: "retryable with both", kind: "storageFull", retry: true, dismiss: true, shown: ["retryButton", "dismissButton"] },
                { tag: "retryable, retry only", kind: "ocrFailed", retry: true, dismiss: false, shown: ["retryButton"] },
                { tag: "retryable without retry action", kind: "storageFull", retry: false, dismiss: true, shown: ["dismissButton"] },
                { tag: "not retryable", kind: "corrupted", retry: true, dismiss: false, shown: [] },
                { tag: "no actions", kind: "unreadable", retry: false, dismiss: false, shown: [] },
            ]
        }

        function test_retry_shows_only_for_a_retryable_failure_with_an_action(data) {
            let retried = 0
            let dismissed = 0
            const properties = { failure: testFailures.of(data.kind) }
            if (data.retry)
                properties.retryAction = () => ++retried
            if (data.dismiss)
                properties.dismissAction = () => ++dismissed
            const view = createTemporaryObject(errorView, root, properties)
            compare(shownButtons(view), data.shown)
            // Without buttons there is no row, so no gap either.
            compare(findChild(view, "messageActions").visible, data.shown.length > 0)
            if (data.shown.indexOf("retryButton") >= 0) {
                compare(view.retryButton.text, "Réessayer")
                compare(view.retryButton.iconName, "refresh")
                waitForRendering(view)
                mouseClick(view.retryButton)
                compare(retried, 1)
            }
            if (data.shown.indexOf("dismissButton") >= 0) {
                compare(view.dismissButton.text, "Fermer")
                mouseClick(view.dismissButton)
                compare(dismissed, 1)
            }
        }

        function test_a_failure_without_detail_shows_its_title_alone() {
            const view = createTemporaryObject(errorView, root, { failure: testFailures.of("cancelled") })
            compare(findChild(view, "messageTitle").text, "Sélection annulée")
            verify(!findChild(view, "messageText").visible)
        }

        function test_the_glyph_follows_the_kind_data() {
            return [
                { tag: "emptyDocument", icon: "description", warning: true },
                { tag: "imageOnlyPdf", icon: "hide_image", warning: true },
                { tag: "unsupportedFormat", icon: "block", warning: true },
                { tag: "tooLarge", icon: "scale", warning: false },
                { tag: "speechUnavailable", icon: "voice_over_off", warning: false },
                { tag: "unknown", icon: "error", warning: false },
            ]
        }

        function test_the_glyph_follows_the_kind(data) {
            const view = createTemporaryObject(errorView, root, { failure: testFailures.of(data.tag) })
            compare(view.glyph.icon, data.icon)
            verify(Qt.colorEqual(view.glyph.iconColor, data.warning ? Theme.palette.warning : Theme.palette.danger))
            verify(Qt.colorEqual(view.glyph.backgroundColor, data.warning ? Theme.palette.warningSoft : Theme.palette.dangerSoft))
        }

        function test_texts_are_shown_literally() {
            const view = createTemporaryObject(errorView, root, {
                failure: testFailures.make("unknown", "<b>Titre</b> &amp; <i>suite</i>", "<a href='x'>lien</a>", true)
            })
            const title = findChild(view, "messageTitle")
            compare(title.text, "<b>Titre</b> &amp; <i>suite</i>")
            compare(title.textFormat, Text.PlainText)
            compare(findChild(view, "messageText").textFormat, Text.PlainText)
        }

        function test_empty_state_offers_its_button_only_with_an_action() {
            const bare = createTemporaryObject(emptyState, root)
            compare(shownButtons(bare), [])
            let taps = 0
            const offering = createTemporaryObject(emptyState, root, { action: () => ++taps, actionLabel: "Importer" })
            compare(shownButtons(offering), ["emptyAction"])
            waitForRendering(offering)
            mouseClick(offering.actionButton)
            compare(taps, 1)
            verify(Qt.colorEqual(offering.glyph.iconColor, Theme.palette.brand))
        }

        function test_loading_view_shows_no_actions() {
            const view = createTemporaryObject(loadingView, root)
            compare(shownButtons(view), [])
            verify(!findChild(view, "messageText").visible)
        }

        function test_inline_notice_leaves_its_dismissal_to_its_owner() {
            let dismissed = 0
            const notice = createTemporaryObject(inlineNotice, root, { dismissAction: () => ++dismissed })
            verify(!findChild(notice, "noticeMessage").visible)
            compare(notice.iconName, "error")
            verify(Qt.colorEqual(notice.backgroundColor, Theme.palette.warningSoft))
            const close = findChild(notice, "noticeClose")
            compare(close.tooltip, "Masquer")
            waitForRendering(notice)
            mouseClick(close)
            compare(dismissed, 1)
            verify(notice.visible)

            const info = createTemporaryObject(inlineNotice, root, { tone: "info", message: "Détail" })
            verify(findChild(info, "noticeMessage").visible)
            compare(info.iconName, "info")
        }
    }
}
