/*
 * Registers the start-up controller for QML as an uncreatable type, so QML can read the shell's
 * instance but never construct one, and the progress item and app as creatable types.
 */
#include "main/qml_types.h"

#include <QtQml>

#include "main/startup_controller.h"
#include "app/vanu_app.h"
#include "items/circular_progress_item.h"

void registerVanuQmlTypes() {
    qmlRegisterUncreatableType<StartupController>("Vanu.Startup", 1, 0, "StartupController",
                                                  QStringLiteral("Created by the shell"));
    qmlRegisterType<CircularProgressItem>("Vanu.Widgets", 1, 0, "CircularProgress");
    qmlRegisterType<VanuApp>("Vanu.App", 1, 0, "VanuApp");
}
