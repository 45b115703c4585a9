#pragma once

#include <simdjson.h>

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "base/control.h"
#include "protocol/control_props_update.h"

class JsonDecoder;

// The payloads the server sends. Each reads itself from the payload's JSON value; failures are
// recorded in the decoder, and the whole message is then dropped.

// The session and the whole control tree, by control id.
struct SessionPayload {
    QString id;
    QHash<QString, Control> controls;

    static SessionPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

struct RegisterWebClientResponse {
    // None when registration failed (then "error" says why).
    std::optional<SessionPayload> session;
    bool appInactive = false;
    std::optional<QString> error;

    static RegisterWebClientResponse fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

// Attribute values to set; an empty value removes the attribute.
struct UpdateControlPropsPayload {
    std::vector<ControlPropsUpdate> props;

    static UpdateControlPropsPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

// Texts to append to attribute values.
struct AppendControlPropsPayload {
    std::vector<ControlPropsUpdate> props;

    static AppendControlPropsPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

struct AppBecomeActivePayload {
    static AppBecomeActivePayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

struct AppBecomeInactivePayload {
    QString message;

    static AppBecomeInactivePayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

struct SessionCrashedPayload {
    QString message;

    static SessionCrashedPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

// A method call on the page (control id "") or on a control.
struct InvokeMethodPayload {
    QString methodId;
    QString methodName;
    QString controlId;
    // Absent and null read as no arguments.
    QMap<QString, QString> arguments;

    static InvokeMethodPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

struct AddPageControlsPayload {
    std::vector<Control> controls;
    // Removed after the controls were added.
    QStringList trimIds;

    static AddPageControlsPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

struct ReplacePageControlsPayload {
    QStringList ids;
    std::vector<Control> controls;
    // True: remove the listed controls; false: only remove their descendants.
    bool remove = false;

    static ReplacePageControlsPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

struct CleanControlPayload {
    QStringList ids;

    static CleanControlPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};

struct RemoveControlPayload {
    QStringList ids;

    static RemoveControlPayload fromJson(simdjson::dom::element json, JsonDecoder& decoder);
};
