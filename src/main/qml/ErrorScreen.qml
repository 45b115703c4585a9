import QtQuick

// The title, a "Copy" button and the error text, scrollable and selectable.
Rectangle {
    id: screen
    objectName: "errorScreen"
    property QtObject theme
    property string title
    property string text
    signal copyRequested()

    readonly property real inset: 8
    readonly property real copyIconSize: 16
    readonly property int snackBarMilliseconds: 4000

    color: theme.surface

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: inset

        Item {
            id: header
            width: parent.width
            height: Math.max(titleText.implicitHeight, copyButton.height)

            Text {
                id: titleText
                anchors.left: parent.left
                anchors.right: copyButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: screen.title
                elide: Text.ElideRight
                color: theme.colorOnSurface
                font.family: theme.fontFamily
                font.pixelSize: theme.titleMedium.size
                font.weight: theme.titleMedium.weight
                font.letterSpacing: theme.titleMedium.letterSpacing
            }

            Rectangle {
                id: copyButton
                objectName: "copyButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: theme.textButtonHeight
                width: buttonRow.implicitWidth + theme.textButtonStartPadding
                       + theme.textButtonEndPadding
                radius: height / 2
                color: Qt.rgba(theme.primary.r, theme.primary.g, theme.primary.b,
                               buttonArea.pressed ? theme.pressedOpacity
                               : buttonArea.containsMouse || activeFocus ? theme.hoverOpacity : 0)
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: "Copy"
                Accessible.onPressAction: screen.copy()
                Keys.onSpacePressed: screen.copy()
                Keys.onReturnPressed: screen.copy()

                Row {
                    id: buttonRow
                    x: theme.textButtonStartPadding
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: theme.textButtonIconGap
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\ue14d" // content_copy
                        color: theme.primary
                        font.family: theme.iconFontFamily
                        font.pixelSize: copyIconSize
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Copy"
                        color: theme.primary
                        font.family: theme.fontFamily
                        font.pixelSize: theme.labelLarge.size
                        font.weight: theme.labelLarge.weight
                        font.letterSpacing: theme.labelLarge.letterSpacing
                    }
                }
                MouseArea {
                    id: buttonArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: screen.copy()
                }
            }
        }

        Flickable {
            id: scroller
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            contentWidth: width
            contentHeight: errorText.implicitHeight
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: errorText
                objectName: "errorText"
                width: scroller.width
                text: screen.text
                readOnly: true
                selectByMouse: true
                selectByKeyboard: true
                wrapMode: TextEdit.Wrap
                color: theme.colorOnSurface
                selectionColor: Qt.rgba(theme.primary.r, theme.primary.g, theme.primary.b, 0.4)
                font.family: theme.fontFamily
                font.pixelSize: theme.bodySmall.size
                font.weight: theme.bodySmall.weight
                font.letterSpacing: theme.bodySmall.letterSpacing
            }
            WheelHandler {
                onWheel: (event) => {
                    scroller.contentY = Math.max(0, Math.min(
                        scroller.contentHeight - scroller.height,
                        scroller.contentY - event.angleDelta.y / 2))
                }
            }
        }
    }

    Rectangle {
        id: snackBar
        objectName: "snackBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: theme.snackBarHeight
        color: theme.inverseSurface
        visible: snackTimer.running
        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: theme.snackBarPadding
            text: "Copied to clipboard"
            color: theme.colorOnInverseSurface
            font.family: theme.fontFamily
            font.pixelSize: theme.bodyMedium.size
            font.letterSpacing: theme.bodyMedium.letterSpacing
        }
    }
    Timer {
        id: snackTimer
        interval: snackBarMilliseconds
    }

    function copy() {
        copyRequested()
        snackTimer.restart()
    }
}
