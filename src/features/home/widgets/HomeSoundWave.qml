import QtQuick
import Lirafon

// The wave, turning once every 4 seconds without end; when the desktop asks for reduced motion
// it holds still at 0.3, and moves again once that request ends. Assistive technology does not
// see it (it has no Accessible properties).
SoundWave {
    id: wave

    property real turn
    // Held still while the desktop asks for reduced motion.
    property bool still: Theme.reducedMotion

    objectName: "soundWave"
    implicitHeight: 72
    value: still ? 0.3 : turn
    startColor: Theme.palette.brand
    endColor: Theme.palette.brandAccent

    NumberAnimation on turn {
        from: 0
        to: 1
        duration: 4000
        loops: Animation.Infinite
        running: wave.visible && !wave.still
    }
}
