#include "controls/core/debouncer.h"

Debouncer::Debouncer(int delayMs) {
    timer_.setSingleShot(true);
    timer_.setInterval(delayMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The action may start the next burst; it owns itself while it runs.
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        if (action) {
            action();
        }
    });
}

void Debouncer::run(std::function<void()> action) {
    action_ = std::move(action);
    timer_.start();
}

void Debouncer::dispose() {
    timer_.stop();
    action_ = nullptr;
}
