#pragma once

#include <QQuickItem>
#include <QStringList>

#include "controls/core/error_item.h"
#include "support/control_fixture.h"

// The messages of the error boxes shown under `root`, in tree order.
inline QStringList errorBoxMessagesUnder(const QQuickItem* root) {
    QStringList messages;
    if (root == nullptr) {
        return messages;
    }
    if (const auto* error = dynamic_cast<const ErrorItem*>(root)) {
        messages << error->message();
    }
    for (const QQuickItem* child : root->childItems()) {
        messages << errorBoxMessagesUnder(child);
    }
    return messages;
}

// Calls a method of a control as the server does, and returns whether it had a handler.
inline bool callControlMethod(RecordingBackend& backend, const QString& id, const QString& method,
                              QMap<QString, QString> args = {}) {
    const auto handler = backend.methods.find(id);
    if (handler == backend.methods.end()) {
        return false;
    }
    // The handler may unsubscribe itself: call a copy.
    const MethodHandler call = handler.value();
    call(method, args, [](MethodOutcome) {});
    return true;
}
