/*
 * Runs one yes-or-no wait at a time. `start` stores the callback and arms a single-shot timer. The
 * server's answer and the timer's expiry both go through `complete`, which fires the callback at
 * most once.
 */
#include "controls/core/awaited_answer.h"

AwaitedAnswer::AwaitedAnswer() {
    timer_.setSingleShot(true);
    timer_.setInterval(timeoutMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { complete(std::nullopt); });
}

void AwaitedAnswer::start(std::function<void(bool)> done) {
    done_ = std::move(done);
    timer_.start();
}

void AwaitedAnswer::complete(std::optional<bool> yes) {
    timer_.stop();
    // A second answer, or a time-out that comes after an answer, finds no callback and does
    // nothing.
    if (!done_) {
        return;
    }
    // The callback may start the next question.
    std::function<void(bool)> done = std::move(done_);
    done_ = nullptr;
    done(yes.value_or(false));
}

std::optional<bool> answerFromText(const QString& text) {
    const QString answer = text.toLower();
    if (answer == QLatin1String("true") || answer == QLatin1String("false")) {
        return answer == QLatin1String("true");
    }
    return std::nullopt;
}
