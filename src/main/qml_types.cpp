#include "main/qml_types.h"

#include <QtQml>

#include "main/startup_controller.h"
#include "widgets/circular_progress_item.h"

void registerVanuQmlTypes() {
    qmlRegisterUncreatableType<StartupController>("Vanu.Startup", 1, 0, "StartupController",
                                                  QStringLiteral("Created by the shell"));
    qmlRegisterType<CircularProgressItem>("Vanu.Widgets", 1, 0, "CircularProgress");
}
