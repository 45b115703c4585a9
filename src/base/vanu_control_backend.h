#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "base/control_attrs.h"
#include "base/method_handler.h"

// What controls use to talk to the server.
class VanuControlBackend {
public:
    virtual ~VanuControlBackend() = default;

    // Sends the event `name` of control `controlId` with its data.
    virtual void triggerControlEvent(const QString& controlId, const QString& name,
                                     const std::optional<QString>& data = std::nullopt) = 0;
    // Writes attributes of a control (names are lower-cased): into the local store when
    // `client`, to the server when `server`. "" removes an attribute. The store's state changes
    // at once; the controls rebuild from the event loop, so an event handler may write back and
    // then go on to use its captures and its item.
    virtual void updateControlState(const QString& controlId, const std::vector<ControlAttr>& attrs,
                                    bool client = true, bool server = true) = 0;
    // Method calls from the server addressed to the control go to `handler` (replacing any).
    virtual void subscribeMethods(const QString& controlId, MethodHandler handler) = 0;
    virtual void unsubscribeMethods(const QString& controlId) = 0;
};
