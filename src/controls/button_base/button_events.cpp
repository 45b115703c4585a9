/*
 * Turns a control build into the press and hover callbacks that a button body runs. Each handler
 * reads what it needs from the build up front and captures that, so the returned closure never
 * reads the build again.
 */
#include "controls/button_base/button_events.h"

#include <QUrl>

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "platform/url_launcher.h"

std::function<void()> buttonPressHandler(const ControlBuild& build, const QString& logPrefix) {
    const Control& control = build.control();
    VanuControlBackend* backend = &build.env.backend;
    UrlLauncher* launcher = build.env.urlLauncher;
    const QString id = build.id();
    const QString url = control.attrString(QStringLiteral("url")).value_or(QString());
    const QString target = control.attrString(QStringLiteral("urlTarget")).value_or(QString());
    // Captures by value the id, url and target read above, so a later change to the control's
    // attributes reaches presses only through a new handler.
    return [=] {
        debugPrint(logPrefix + id + QStringLiteral(" clicked!"));
        if (!url.isEmpty() && launcher != nullptr) {
            launcher->launch(QUrl(url), target);
        }
        // Sent after any URL launch, and sent whether or not a url is set or a launcher exists.
        backend->triggerControlEvent(id, QStringLiteral("click"));
    };
}

std::function<void(bool)> hoverEventHandler(const ControlBuild& build) {
    VanuControlBackend* backend = &build.env.backend;
    // Captures the backend pointer and a copy of the id, not the build itself.
    return [backend, id = build.id()](bool entered) {
        backend->triggerControlEvent(id, QStringLiteral("hover"),
                                     entered ? QStringLiteral("true") : QStringLiteral("false"));
    };
}
