import QtQuick
import QtQuick.Window
import Vanu.Startup
import "qrc:/vanu/app"

// The window of the shell: one screen per start-up stage until VanuApp takes over.
Window {
    id: window
    width: 1280
    height: 720
    visible: false
    title: "Vanu"
    color: startTheme.surface

    StartTheme { id: startTheme }

    Loader {
        anchors.fill: parent
        sourceComponent: {
            switch (startup.stage) {
            case StartupController.Preparing:
                return startup.showBootScreen ? bootScreen : blankScreen
            case StartupController.App:
                return vanuApp
            default:
                return errorScreen
            }
        }
    }

    Component { id: bootScreen; BootScreen { theme: startTheme } }
    Component { id: blankScreen; BlankScreen { theme: startTheme } }
    Component {
        id: errorScreen
        ErrorScreen {
            theme: startTheme
            title: startup.errorTitle
            text: startup.errorText
            onCopyRequested: startup.copyToClipboard(startup.errorText)
        }
    }
    Component {
        id: vanuApp
        AppRoot {
            theme: startTheme
            pageUrl: startup.pageUrl
            assetsDir: startup.assetsDir
            showAppStartupScreen: startup.showAppStartupScreen
            appStartupScreenMessage: startup.appStartupScreenMessage
        }
    }
}
