#pragma once

#include <QTimer>
#include <functional>
#include <optional>

// A pop that waits for the server's "confirm_pop" answer: at most one at a time, and an answer
// that does not come within the time-out counts as a refusal.
class PopConfirmation {
public:
    static constexpr int timeoutMs = 300'000;

    PopConfirmation();
    bool pending() const { return static_cast<bool>(done_); }
    // Waits for an answer; `done` is called once, with true only for a "true" answer.
    void start(std::function<void(bool shouldPop)> done);
    // The server's answer: none (a missing or unreadable answer) refuses.
    void complete(std::optional<bool> shouldPop);

private:
    QTimer timer_;
    std::function<void(bool)> done_;
};
