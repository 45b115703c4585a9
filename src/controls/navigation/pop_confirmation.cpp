/*
 * Pairs a pending callback with a single-shot time-out. The callback runs once, from complete or
 * from the timer.
 */
#include "controls/navigation/pop_confirmation.h"

PopConfirmation::PopConfirmation() {
    timer_.setSingleShot(true);
    timer_.setInterval(timeoutMs);
    // A time-out is treated as a missing answer, which refuses.
    QObject::connect(&timer_, &QTimer::timeout, [this] { complete(std::nullopt); });
}

void PopConfirmation::start(std::function<void(bool)> done) {
    // Starting again while pending replaces the earlier callback, and the time-out restarts.
    done_ = std::move(done);
    timer_.start();
}

void PopConfirmation::complete(std::optional<bool> shouldPop) {
    timer_.stop();
    if (!done_) {
        return;
    }
    // The callback may start the next confirmation.
    std::function<void(bool)> done = std::move(done_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. This makes
    // pending() false before the callback runs.
    done_ = nullptr;
    done(shouldPop.value_or(false));
}
