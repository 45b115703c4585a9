import QtQuick
import Vanu.Widgets

// The page shown while the session loads, or the connection error once it failed.
Rectangle {
    id: page
    property QtObject theme
    property bool isLoading: true
    property string message

    readonly property real indicatorSize: 30
    readonly property real indicatorStroke: 3
    readonly property real gap: 10
    readonly property real errorMargin: 20
    readonly property real errorPadding: 10
    readonly property real errorRadius: 8
    readonly property real errorIconSize: 30
    readonly property real errorIconGap: 8

    color: theme.surface

    Column {
        visible: page.isLoading
        anchors.centerIn: parent
        spacing: gap
        CircularProgress {
            anchors.horizontalCenter: parent.horizontalCenter
            width: indicatorSize
            height: indicatorSize
            strokeWidth: indicatorStroke
            color: theme.primary
            running: page.isLoading
        }
        Text {
            visible: page.message !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.message
            color: theme.colorOnSurface
            font.family: theme.fontFamily
            font.pixelSize: theme.bodySmall.size
            font.letterSpacing: theme.bodySmall.letterSpacing
        }
    }

    Rectangle {
        visible: !page.isLoading && page.message !== ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * errorMargin, errorRow.implicitWidth + 2 * errorPadding)
        height: errorRow.implicitHeight + 2 * errorPadding
        radius: errorRadius
        color: theme.errorContainer
        Row {
            id: errorRow
            x: errorPadding
            y: errorPadding
            spacing: errorIconGap
            Text {
                text: "\ue001" // error_outline
                color: theme.colorOnErrorContainer
                font.family: theme.iconFontFamily
                font.pixelSize: errorIconSize
            }
            Text {
                width: Math.min(implicitWidth, page.width - 2 * (errorMargin + errorPadding)
                                - errorIconSize - errorIconGap)
                anchors.verticalCenter: parent.verticalCenter
                text: page.message
                wrapMode: Text.Wrap
                color: theme.colorOnErrorContainer
                font.family: theme.fontFamily
                font.pixelSize: theme.bodySmall.size
                font.letterSpacing: theme.bodySmall.letterSpacing
            }
        }
    }
}
