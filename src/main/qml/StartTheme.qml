import QtQuick

// Role names keep the "colorOn" spelling because QML reads "on…" as a signal handler.
// The Material 3 baseline values of the default theme that the start screens use before any
// page theme exists.
QtObject {
    readonly property color primary: "#6750a4"
    readonly property color surface: "#fffbfe"
    readonly property color colorOnSurface: "#1c1b1f"
    readonly property color error: "#b3261e"
    readonly property color errorContainer: "#f9dedc"
    readonly property color colorOnErrorContainer: "#410e0b"
    readonly property color inverseSurface: "#313033"
    readonly property color colorOnInverseSurface: "#f4eff4"

    readonly property string fontFamily: "Roboto"
    readonly property string iconFontFamily: "Material Icons"

    readonly property QtObject titleMedium: QtObject {
        readonly property real size: 16
        readonly property int weight: Font.Medium
        readonly property real letterSpacing: 0.15
    }
    readonly property QtObject bodySmall: QtObject {
        readonly property real size: 12
        readonly property int weight: Font.Normal
        readonly property real letterSpacing: 0.4
    }
    readonly property QtObject bodyMedium: QtObject {
        readonly property real size: 14
        readonly property int weight: Font.Normal
        readonly property real letterSpacing: 0.25
    }
    readonly property QtObject labelLarge: QtObject {
        readonly property real size: 14
        readonly property int weight: Font.Medium
        readonly property real letterSpacing: 0.1
    }

    // Text button: a stadium 40 high, 12 before the icon and 16 after the label.
    readonly property real textButtonHeight: 40
    readonly property real textButtonStartPadding: 12
    readonly property real textButtonEndPadding: 16
    readonly property real textButtonIconGap: 8
    readonly property real hoverOpacity: 0.08
    readonly property real pressedOpacity: 0.1
    readonly property real snackBarHeight: 48
    readonly property real snackBarPadding: 16
}
