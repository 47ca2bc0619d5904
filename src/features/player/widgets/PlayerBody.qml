import QtQuick
import QtQuick.Layouts
import Lirafon

// The player screen with a document loaded: the header, the text and the transport bar, in a
// column centred and limited to 720 px on wide windows. It reports each new failure of the
// player once, and keeps the screen awake while it is shown and the reading settings ask for it.
Item {
    id: body

    // The failure last reported, by the player's failure serial; 0 for none.
    property int shownFailure: 0
    // The keep-awake switch is on by this screen's request.
    property bool screenKeptOn: false

    function scrollText(direction, page) {
        surface.scrollText(direction, page)
    }

    function reportFailureIfNeeded() {
        if (!Player.hasFailure) {
            shownFailure = 0
            return
        }
        if (Player.failureSerial === shownFailure)
            return
        shownFailure = Player.failureSerial
        Qt.callLater(showFailure)
    }

    function showFailure() {
        const failure = Player.failure
        const retry = failure.retryable ? { label: Strings.tr("action.retry"), action: () => Player.requestPlay() } : undefined
        AppSnack.show(body, failure.title, "error", retry)
    }

    // Read without observing: a change of the setting counts from the next player notification.
    function syncWakelock() {
        const wanted = Reader.settings.keepScreenOn
        if (wanted === screenKeptOn)
            return
        KeepAwake.setKeptAwake(wanted)
        screenKeptOn = wanted
    }

    readonly property PlayerSheets sheets: PlayerSheets {}

    Connections {
        target: Player
        function onChanged() {
            body.reportFailureIfNeeded()
            body.syncWakelock()
        }
    }

    Component.onCompleted: {
        reportFailureIfNeeded()
        Qt.callLater(syncWakelock)
    }
    Component.onDestruction: {
        if (screenKeptOn)
            KeepAwake.setKeptAwake(false)
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 720)
        height: parent.height
        spacing: 0

        DocumentHeader {
            Layout.fillWidth: true
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.palette.divider
        }

        ReadingSurface {
            id: surface
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        TransportBar {
            Layout.fillWidth: true
            onVoiceRequested: sheets.showVoiceSheet(body)
            onSleepRequested: sheets.showSleepSheet(body)
        }
    }
}
