#pragma once

#include <QTimer>
#include <functional>
#include <optional>

// A yes-or-no question put to the server ("confirm_pop", "confirm_dismiss") whose answer comes
// back as a method call: at most one at a time, and an answer that does not come within the
// time-out counts as no.
class AwaitedAnswer {
public:
    static constexpr int timeoutMs = 300'000;

    AwaitedAnswer();
    bool pending() const { return static_cast<bool>(done_); }
    // Waits for an answer; `done` is called once, with true only for a "true" answer.
    void start(std::function<void(bool yes)> done);
    // The server's answer: none (a missing or unreadable answer) is no.
    void complete(std::optional<bool> yes);

private:
    QTimer timer_;
    std::function<void(bool)> done_;
};

// A method argument read as the answer: "true" or "false" in any letter case; none otherwise.
std::optional<bool> answerFromText(const QString& text);
