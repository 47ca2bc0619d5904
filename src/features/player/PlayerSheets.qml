import QtQuick
import Lirafon

// Opens the player's sheets over the window of a context item, from any screen; a view that opens
// them holds one (`PlayerSheets { id: sheets }`). Each returns a promise, settled once when its
// sheet closes.
QtObject {
    readonly property Component voiceComponent: Component {
        VoiceSheet {}
    }
    readonly property Component sleepComponent: Component {
        SleepSheet {}
    }

    // The engine is made ready without waiting, so the languages show as soon as it publishes them.
    function showVoiceSheet(context) {
        Player.requestVoices()
        return Overlays.showSheet(context, voiceComponent, true)
    }

    function showSleepSheet(context) {
        return Overlays.showSheet(context, sleepComponent, true)
    }
}
