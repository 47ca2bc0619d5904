import QtQuick

// The peer of the start-up benchmark: one window with one rectangle.
Window {
    width: 1280
    height: 720
    visible: true
    title: "Minimal"

    Rectangle {
        anchors.fill: parent
        color: "#F7F5FC"
    }
}
