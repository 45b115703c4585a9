/*
 * Builds the event callbacks that controls attach to their items. Each callback captures the
 * backend pointer and the target id by value. It stays usable after the build record that made it
 * is gone, as long as the backend lives.
 */
#include "controls/core/control_events.h"

#include "base/vanu_control_backend.h"

std::function<void()> sendEventHandler(const ControlBuild& build, const QString& name) {
    VanuControlBackend* backend = &build.env.backend;
    return [backend, id = build.id(), name] { backend->triggerControlEvent(id, name); };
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
    return valueChangeHandler(build.env.backend, build.id(), attribute, event);
}

ValueChangeHandler valueChangeHandler(VanuControlBackend& backend, const QString& targetId,
                                      const QString& attribute, const QString& event) {
    return [backend = &backend, targetId, attribute, event](const QString& value,
                                                            const std::optional<QString>& data) {
        // The state is written before the event is sent. Swapping the two would send the event
        // while the store still holds the old value.
        backend->updateControlState(targetId, {ControlAttr{attribute, value}});
        backend->triggerControlEvent(targetId, event, data);
    };
}
