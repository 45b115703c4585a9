/*
 * Builds the closures that button controls hand to their bodies. Each closure captures the
 * control's id and a pointer to the build's backend when it is made, and later reports a press,
 * hover, focus or value change to that backend as a named control event. The closures copy the
 * other values they need, so a handler keeps the attributes of the build that made it until the
 * control is built again.
 */
#include "controls/buttons/button_events.h"

#include <QUrl>

#include "base/debug_print.h"
#include "platform/url_launcher.h"
#include "base/vanu_control_backend.h"

std::function<void()> buttonPressHandler(const ControlBuild& build, const QString& logPrefix) {
    const Control& control = build.control();
    VanuControlBackend* backend = &build.env.backend;
    UrlLauncher* launcher = build.env.urlLauncher;
    const QString id = build.id();
    // Read once here, so a later change to "url" or "urlTarget" reaches the handler only through a
    // new build.
    const QString url = control.attrString(QStringLiteral("url")).value_or(QString());
    const QString target = control.attrString(QStringLiteral("urlTarget")).value_or(QString());
    return [=] {
        debugPrint(logPrefix + id + QStringLiteral(" clicked!"));
        // The link opens before "click" is sent; with no url or no launcher, only the log line and
        // the event happen.
        if (!url.isEmpty() && launcher != nullptr) {
            launcher->launch(QUrl(url), target);
        }
        backend->triggerControlEvent(id, QStringLiteral("click"));
    };
}

std::function<void()> sendEventHandler(const ControlBuild& build, const QString& name) {
    VanuControlBackend* backend = &build.env.backend;
    return [backend, id = build.id(), name] { backend->triggerControlEvent(id, name); };
}

std::function<void(bool)> hoverEventHandler(const ControlBuild& build) {
    VanuControlBackend* backend = &build.env.backend;
    return [backend, id = build.id()](bool entered) {
        backend->triggerControlEvent(id, QStringLiteral("hover"),
                                     entered ? QStringLiteral("true") : QStringLiteral("false"));
    };
}

std::function<void(bool)> focusEventHandler(const ControlBuild& build) {
    VanuControlBackend* backend = &build.env.backend;
    return [backend, id = build.id()](bool focused) {
        backend->triggerControlEvent(id,
                                     focused ? QStringLiteral("focus") : QStringLiteral("blur"));
    };
}

ValueChangeHandler valueChangeHandler(const ControlBuild& build, const QString& attribute,
                                      const QString& event) {
    VanuControlBackend* backend = &build.env.backend;
    return [backend, id = build.id(), attribute, event](const QString& value,
                                                        const std::optional<QString>& data) {
        // The attribute is written back before the event goes out, so the value is already stored
        // when the event is sent.
        backend->updateControlState(id, {ControlAttr{attribute, value}});
        backend->triggerControlEvent(id, event, data);
    };
}
