import QtQuick
import Lirafon

// A failure as a full page. The retry button shows only for a retryable failure with a retry
// action; "Fermer" only with a dismiss action.
CenteredMessage {
    id: root

    // A failure value, e.g. a controller's kept failure.
    required property var failure
    property var retryAction: null
    property var dismissAction: null
    property string retryLabel: "Réessayer"

    readonly property bool offersRetry: typeof retryAction === "function" && failure.retryable
    readonly property bool offersDismiss: typeof dismissAction === "function"
    // Kinds that are about the document rather than a fault.
    readonly property bool warningKind: ["emptyDocument", "imageOnlyPdf", "unsupportedFormat"].indexOf(failure.kind) >= 0

    function glyphIcon(kind) {
        switch (kind) {
        case "emptyDocument": return "description"
        case "imageOnlyPdf": return "hide_image"
        case "unsupportedFormat": return "block"
        case "tooLarge": return "scale"
        case "speechUnavailable": return "voice_over_off"
        default: return "error"
        }
    }

    glyph: StateGlyph {
        icon: root.glyphIcon(root.failure.kind)
        iconColor: root.warningKind ? Theme.palette.warning : Theme.palette.danger
        backgroundColor: root.warningKind ? Theme.palette.warningSoft : Theme.palette.dangerSoft
    }
    title: failure.title
    message: failure.hasDetail ? failure.detail : undefined
    actions: {
        const shown = []
        if (offersRetry)
            shown.push(retryButton)
        if (offersDismiss)
            shown.push(dismissButton)
        return shown
    }

    // Placed by the action row only when offered.
    property Item retryButton: PrimaryButton {
        objectName: "retryButton"
        text: root.retryLabel
        iconName: "refresh"
        onClicked: root.retryAction()
    }

    property Item dismissButton: SecondaryButton {
        objectName: "dismissButton"
        text: "Fermer"
        onClicked: root.dismissAction()
    }
}
