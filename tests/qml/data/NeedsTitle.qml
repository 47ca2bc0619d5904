import QtQuick

Rectangle {
    required property string title
    implicitWidth: 100
    implicitHeight: 40
}
