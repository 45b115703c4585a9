#pragma once

#include <QTimer>
#include <functional>

// Runs the last of a burst of actions once the burst has paused for the delay: a slider that
// moves many times a second tells the server only where it came to rest. The timer runs on the
// event loop, like everything else the controls do.
class Debouncer {
public:
    explicit Debouncer(int delayMs);
    Debouncer(const Debouncer&) = delete;
    Debouncer& operator=(const Debouncer&) = delete;

    // Drops the pending action, if any, and runs `action` once after the delay.
    void run(std::function<void()> action);
    // Drops the pending action, if any.
    void dispose();
    bool isPending() const { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> action_;
};
