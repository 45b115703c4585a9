import QtQuick
import "qrc:/vanu/widgets"

// The application root. Until the session client is in place it shows the page's loading
// state for the server it was given.
Item {
    id: root
    property QtObject theme
    property string pageUrl
    property string assetsDir
    property bool showAppStartupScreen
    property string appStartupScreenMessage

    LoadingPage {
        anchors.fill: parent
        theme: root.theme
        isLoading: true
        message: showAppStartupScreen ? appStartupScreenMessage : ""
        visible: showAppStartupScreen
    }
}
