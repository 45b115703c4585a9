/*
 * Reads the two start-up environment variables and logs their values, then waits until the window
 * manager says the window can be shown before deciding whether to show it.
 */
#include "main/desktop_setup.h"

#include <QString>

#include "base/debug_print.h"

namespace {

// Gives the variable's value, or "null" when it is unset, so a variable that is set but empty logs
// as empty text.
QString describe(const char* name) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : QStringLiteral("null");
}

}  // namespace

void setupDesktop(WindowManager& windowManager) {
    const bool hideWindow = qEnvironmentVariableIsSet("VANU_HIDE_WINDOW_ON_START");
    const bool hideApp = qEnvironmentVariableIsSet("VANU_HIDE_APP_ON_START");
    debugPrint(QStringLiteral("hideWindowOnStart: %1").arg(describe("VANU_HIDE_WINDOW_ON_START")));
    debugPrint(QStringLiteral("hideAppOnStart: %1").arg(describe("VANU_HIDE_APP_ON_START")));
    // hideApp takes precedence over hideWindow: when both are set, the window is only taken off
    // the task bar and is never shown.
    windowManager.waitUntilReadyToShow([&windowManager, hideWindow, hideApp] {
        if (hideApp) {
            windowManager.setSkipTaskbar(true);
        } else if (!hideWindow) {
            windowManager.show();
            windowManager.focus();
        }
    });
}
