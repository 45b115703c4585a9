/*
 * Turns the scrolling of one position into throttled "onScroll" events. The subscription calls
 * send for each notification, the throttle drops any that come too soon after the last one of its
 * kind, and scrollEventData writes the rest as JSON for the backend. build sets the backend, the
 * control id and the interval, so send drops everything until build has run once.
 */
#include "controls/wrappers/scroll_notification_control.h"

#include <QElapsedTimer>

#include "base/json_writer.h"
#include "base/vanu_control_backend.h"
#include "items/scroll_position.h"

namespace {

// Short names for the event's "t" field; a value outside the enum falls out of the switch and
// reads as "update".
const char* kindName(ScrollNotificationKind kind) {
    switch (kind) {
        case ScrollNotificationKind::start:
            return "start";
        case ScrollNotificationKind::update:
            return "update";
        case ScrollNotificationKind::end:
            return "end";
        case ScrollNotificationKind::over:
            return "over";
        case ScrollNotificationKind::user:
            return "user";
    }
    return "update";
}

// idle shares the fall-through with any value outside the enum.
const char* directionName(ScrollDirection direction) {
    switch (direction) {
        case ScrollDirection::forward:
            return "forward";
        case ScrollDirection::reverse:
            return "reverse";
        case ScrollDirection::idle:
            break;
    }
    return "idle";
}

// The timer starts on the first call, so times count from then; the throttle only uses differences
// between them.
qint64 steadyNowMs() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

}  // namespace

// Each kind keeps its own mark, and a kind's first notification always passes. A gap equal to the
// interval still counts as too soon: with 10 ms and a mark at 100, notifications at 105 and 110
// are dropped and one at 111 passes and becomes the new mark. A dropped notification does not move
// the mark.
bool ScrollEventThrottle::admit(ScrollNotificationKind kind, qint64 nowMs, int intervalMs) {
    const auto last = lastSent_.find(kind);
    if (last != lastSent_.end() && nowMs - last->second <= intervalMs) {
        return false;
    }
    lastSent_[kind] = nowMs;
    return true;
}

QString scrollEventData(const ScrollNotification& notification) {
    JsonWriter json;
    json.startObject();
    json.key("t");
    json.text(kindName(notification.kind));
    json.key("p");
    json.real(notification.metrics.pixels);
    json.key("minse");
    json.real(notification.metrics.minExtent);
    json.key("maxse");
    json.real(notification.metrics.maxExtent);
    json.key("vd");
    json.real(notification.metrics.viewport);
    // Only update, over and user add fields; start and end carry the metrics alone. An update
    // without a delta writes "sd" as null rather than leaving it out.
    switch (notification.kind) {
        case ScrollNotificationKind::update:
            json.key("sd");
            if (notification.delta) {
                json.real(*notification.delta);
            } else {
                json.null();
            }
            break;
        case ScrollNotificationKind::over:
            json.key("os");
            json.real(notification.overscroll);
            json.key("v");
            json.real(notification.velocity);
            break;
        case ScrollNotificationKind::user:
            json.key("dir");
            json.text(directionName(notification.direction));
            break;
        default:
            break;
    }
    json.endObject();
    return json.toString();
}

// An empty clock is replaced by the steady one.
ScrollNotificationControl::ScrollNotificationControl(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(steadyNowMs)) {}

ScrollNotificationControl::~ScrollNotificationControl() {
    // Stops following the position before the members are destroyed.
    listen(nullptr);
}

void ScrollNotificationControl::build(const ControlBuild& build, ScrollPosition* position) {
    backend_ = &build.env.backend;
    controlId_ = build.id();
    // The interval is read again on every build; a missing or unreadable value gives 10 ms.
    intervalMs_ = build.control().attrInt(QStringLiteral("onScrollInterval"), 10).value_or(10);
    listen(position);
}

void ScrollNotificationControl::listen(ScrollPosition* position) {
    subscription_.follow(position);
}

void ScrollNotificationControl::send(const ScrollNotification& notification) {
    if (backend_ == nullptr || !throttle_.admit(notification.kind, clock_(), intervalMs_)) {
        return;
    }
    backend_->triggerControlEvent(controlId_, QStringLiteral("onScroll"),
                                  scrollEventData(notification));
}
