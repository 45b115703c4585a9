#pragma once

#include <gtest/gtest.h>

#include "state/actions.h"
#include "state/store.h"
#include "protocol/message.h"

// Builds store actions from message texts as the server sends them.
inline AppAction actionFromWire(const QString& json) {
    MessageDecoder decoder;
    auto message = decoder.decode(json);
    if (!message.ok()) {
        ADD_FAILURE() << "bad test message: " << message.error().message.toStdString();
        return AppBecomeInactiveAction{};
    }
    auto action = actionForMessage(std::move(message).value());
    if (!action) {
        ADD_FAILURE() << "message has no action";
        return AppBecomeInactiveAction{};
    }
    return *action;
}

// A registered store holding the tree of the given controls (wire form, "page" included).
inline AppState registeredState(const QString& controlsJson) {
    Store store;
    store.dispatch(actionFromWire(
        QStringLiteral(R"({"action":"registerWebClient","payload":{"session":{"id":"s1","controls":%1},"appInactive":false,"error":""}})")
            .arg(controlsJson)));
    return store.state();
}
