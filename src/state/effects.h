#pragma once

#include <QString>

#include <optional>
#include <variant>

#include "protocol/control_props_update.h"
#include "protocol/server_payloads.h"

// What a reducer asks of the session beside the next state. The store hands them to the
// session client after the state is replaced; tests read them without any network.

// A page or control event: "pageEventFromWeb".
struct SendPageEvent {
    QString target;
    QString name;
    std::optional<QString> data;

    friend bool operator==(const SendPageEvent&, const SendPageEvent&) = default;
};

// An attribute change sent to the server only ("updateControlProps"); the store already has it
// or does not want it.
struct SendControlProps {
    ControlPropsUpdate props;

    friend bool operator==(const SendControlProps&, const SendControlProps&) = default;
};

// The first route of a session: read the window, record the registration values and connect.
struct StartSession {
    QString route;
    QString pageName;

    friend bool operator==(const StartSession&, const StartSession&) = default;
};

// Register again with the current session id ("appBecomeActive").
struct RegisterAgain {
    friend bool operator==(const RegisterAgain&, const RegisterAgain&) = default;
};

// A method call from the server, for the page or a control; answered asynchronously.
struct InvokeMethod {
    InvokeMethodPayload payload;
};

using Effect = std::variant<SendPageEvent, SendControlProps, StartSession, RegisterAgain,
                            InvokeMethod>;
using Effects = std::vector<Effect>;
