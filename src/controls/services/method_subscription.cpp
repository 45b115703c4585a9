/*
 * Keeps at most one method subscription on the backend, for the last id given, and ends it on
 * destruction.
 */
#include "controls/services/method_subscription.h"

#include "base/vanu_control_backend.h"

MethodSubscription::~MethodSubscription() {
    if (subscribed_) {
        backend_.unsubscribeMethods(controlId_);
    }
}

void MethodSubscription::subscribe(const QString& controlId, MethodHandler handler) {
    // With a changed id, the old id is unsubscribed before the new one subscribes; with the same
    // id, subscribeMethods is simply called again with the new handler.
    if (subscribed_ && controlId != controlId_) {
        backend_.unsubscribeMethods(controlId_);
    }
    controlId_ = controlId;
    subscribed_ = true;
    backend_.subscribeMethods(controlId, std::move(handler));
}
