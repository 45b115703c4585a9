import QtQuick

// A Material page with an empty body.
Rectangle {
    property QtObject theme
    color: theme.surface
}
