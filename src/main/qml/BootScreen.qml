import QtQuick
import Vanu.Widgets

// Shown while the app is unpacked for its first launch.
Rectangle {
    objectName: "bootScreen"
    property QtObject theme
    readonly property real indicatorSize: 30
    readonly property real indicatorStroke: 3
    readonly property real gap: 10

    color: theme.surface

    Column {
        anchors.centerIn: parent
        spacing: gap
        CircularProgress {
            anchors.horizontalCenter: parent.horizontalCenter
            width: indicatorSize
            height: indicatorSize
            strokeWidth: indicatorStroke
            color: theme.primary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Preparing the app for its first launch…"
            color: theme.colorOnSurface
            font.family: theme.fontFamily
            font.pixelSize: theme.bodySmall.size
            font.weight: theme.bodySmall.weight
            font.letterSpacing: theme.bodySmall.letterSpacing
        }
    }
}
