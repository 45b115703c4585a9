/*
 * Keeps scheduled tasks by token with their due times and runs them only when advance moves the
 * clock, one at a time in order of due time.
 */
#pragma once

#include <map>
#include <vector>

#include "base/scheduler.h"

// Time that moves only when a test says so.
class ManualScheduler final : public Scheduler {
public:
    Token schedule(int delayMs, std::function<void()> task) override {
        const Token token = next_++;
        delays.push_back(delayMs);
        tasks_[token] = {now_ + delayMs, std::move(task)};
        return token;
    }
    void cancel(Token token) override { tasks_.erase(token); }
    qint64 nowMs() const override { return now_; }

    // Moves the clock on, running what falls due, in order.
    void advance(qint64 ms) {
        const qint64 end = now_ + ms;
        for (;;) {
            auto due = tasks_.end();
            for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
                // Strict less-than keeps the first of several tasks due at the same time, which is
                // the lowest token, so ties run in the order they were scheduled.
                if (it->second.first <= end && (due == tasks_.end() || it->second.first < due->second.first)) {
                    due = it;
                }
            }
            if (due == tasks_.end()) {
                break;
            }
            now_ = due->second.first;
            auto task = std::move(due->second.second);
            // The task is erased before it runs, so it may schedule or cancel others. A task it
            // schedules that falls due by end, such as one with delay 0, runs in this same
            // advance.
            tasks_.erase(due);
            task();
        }
        now_ = end;
    }
    bool idle() const { return tasks_.empty(); }

    std::vector<int> delays;  // every delay asked for, in order

private:
    qint64 now_ = 1'700'000'000'000;
    Token next_ = 1;
    std::map<Token, std::pair<qint64, std::function<void()>>> tasks_;
};
