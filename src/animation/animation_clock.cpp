#include "animation/animation_clock.h"

#include <QAbstractAnimation>
#include <map>

#include "animation/frame_clock_activity.h"

namespace {

// A never-ending animation whose ticks are our frames; it runs only while someone listens.
class FrameTicker final : public QAbstractAnimation, public AnimationClock {
public:
    int duration() const override { return -1; }

    // A stopped animation keeps reporting its last current time, which `unsubscribe` has
    // already added to the time before: while paused, the clock stands where it stopped.
    qint64 nowMs() const override {
        return elapsedBefore_ + (state() == Running ? currentTime() : 0);
    }

    Token subscribe(std::function<void()> onFrame) override {
        const Token token = next_++;
        subscribers_.emplace(token, std::move(onFrame));
        if (state() != Running) {
            start();
        }
        return token;
    }

    bool busy() const { return !subscribers_.empty(); }

    void unsubscribe(Token token) override {
        subscribers_.erase(token);
        if (subscribers_.empty() && state() == Running) {
            elapsedBefore_ += currentTime();
            stop();
        }
    }

protected:
    void updateCurrentTime(int) override {
        // Tokens only grow, so walking by key survives changes made by the callbacks.
        Token after = 0;
        for (;;) {
            auto it = subscribers_.upper_bound(after);
            if (it == subscribers_.end()) {
                break;
            }
            after = it->first;
            auto onFrame = it->second;
            onFrame();
        }
    }

private:
    std::map<Token, std::function<void()>> subscribers_;
    Token next_ = 1;
    qint64 elapsedBefore_ = 0;
};

FrameTicker& ticker() {
    static FrameTicker* ticker = new FrameTicker;
    return *ticker;
}

}  // namespace

AnimationClock& frameClock() {
    return ticker();
}

bool frameClockBusy() {
    return ticker().busy();
}
