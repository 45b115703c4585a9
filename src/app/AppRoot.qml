import QtQuick
import Vanu.App

// One application client: the session, and the loading page over it while it loads or after
// it failed, when the start-up screen is on.
Item {
    id: root
    property QtObject theme
    property alias pageUrl: app.pageUrl
    property alias assetsDir: app.assetsDir
    property alias showAppStartupScreen: app.showAppStartupScreen
    property alias appStartupScreenMessage: app.appStartupScreenMessage

    VanuApp {
        id: app
        objectName: "vanuApp"
        anchors.fill: parent
    }

    LoadingPage {
        anchors.fill: parent
        theme: root.theme
        visible: app.showAppStartupScreen && (app.isLoading || app.error !== "")
        isLoading: app.isLoading
        message: app.isLoading ? app.appStartupScreenMessage : app.error
    }
}
