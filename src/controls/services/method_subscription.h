#pragma once

#include <QString>

#include "base/method_handler.h"

class VanuControlBackend;

// A control's subscription to the server's method calls. Subscribing again replaces the
// handler (and follows a changed id); the subscription ends when this object goes.
class MethodSubscription {
public:
    explicit MethodSubscription(VanuControlBackend& backend) : backend_(backend) {}
    ~MethodSubscription();
    MethodSubscription(const MethodSubscription&) = delete;
    MethodSubscription& operator=(const MethodSubscription&) = delete;

    void subscribe(const QString& controlId, MethodHandler handler);

private:
    VanuControlBackend& backend_;
    QString controlId_;
    bool subscribed_ = false;
};
