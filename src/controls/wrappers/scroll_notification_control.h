#pragma once

#include <QString>
#include <functional>
#include <map>

#include "controls/core/control_widget.h"
#include "items/scroll_position.h"

class VanuControlBackend;

// Lets through at most one notification of each kind per interval: one that comes within the
// interval after the last one let through of its kind is dropped.
class ScrollEventThrottle {
public:
    bool admit(ScrollNotificationKind kind, qint64 nowMs, int intervalMs);

private:
    std::map<ScrollNotificationKind, qint64> lastSent_;
};

// The JSON text of the "onScroll" event of a notification.
QString scrollEventData(const ScrollNotification& notification);

// Reports the scrolling of a scroll wrapper's position to the server as the event "onScroll",
// throttled per kind by "onScrollInterval" (milliseconds, 10 by default). It listens to that
// one position only, so scroll views nested in the content are not reported here. The
// wrapped control makes one only while its "onScroll" is on.
class ScrollNotificationControl {
public:
    // Milliseconds on a steady clock; tests pass their own.
    using Clock = std::function<qint64()>;

    explicit ScrollNotificationControl(Clock clock = {});
    ~ScrollNotificationControl();
    ScrollNotificationControl(const ScrollNotificationControl&) = delete;
    ScrollNotificationControl& operator=(const ScrollNotificationControl&) = delete;

    // Reads the interval and listens to `position` (none: to nothing).
    void build(const ControlBuild& build, ScrollPosition* position);

private:
    void listen(ScrollPosition* position);
    void send(const ScrollNotification& notification);

    Clock clock_;
    VanuControlBackend* backend_ = nullptr;
    QString controlId_;
    int intervalMs_ = 10;
    ScrollEventThrottle throttle_;
    ScrollSubscription subscription_{
        [this](const ScrollNotification& notification) { send(notification); }};
};
