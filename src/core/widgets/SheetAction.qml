import QtQml

// One entry of an action sheet. Its action runs after the sheet has closed.
QtObject {
    property string icon
    property string label
    // A second line; none when empty.
    property string description
    property var action: null
    // Drawn in the danger colour.
    property bool destructive: false
    // When false the row is muted and cannot be tapped.
    property bool enabled: true
}
