#pragma once

#include <map>

#include "animation/animation_clock.h"

// Frames that come only when a test moves time on.
class ManualAnimationClock final : public AnimationClock {
public:
    qint64 nowMs() const override { return now_; }
    Token subscribe(std::function<void()> onFrame) override {
        const Token token = next_++;
        subscribers_.emplace(token, std::move(onFrame));
        return token;
    }
    void unsubscribe(Token token) override { subscribers_.erase(token); }

    // Moves time on by `ms` and delivers one frame.
    void advance(qint64 ms) {
        now_ += ms;
        Token after = 0;
        for (auto it = subscribers_.upper_bound(after); it != subscribers_.end();
             it = subscribers_.upper_bound(after)) {
            after = it->first;
            auto onFrame = it->second;
            onFrame();
        }
    }
    bool idle() const { return subscribers_.empty(); }

private:
    qint64 now_ = 1000;
    Token next_ = 1;
    std::map<Token, std::function<void()>> subscribers_;
};
