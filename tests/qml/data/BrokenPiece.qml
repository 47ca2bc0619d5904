import QtQuick

Item {
    // Refers to a type that does not exist, so the piece cannot be built.
    NoSuchType {}
}
