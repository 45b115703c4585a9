import QtQuick

// A Material page with an empty body.
Rectangle {
    objectName: "blankScreen"
    property QtObject theme
    color: theme.surface
}
