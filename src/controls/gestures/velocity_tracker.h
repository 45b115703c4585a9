/*
 * Keeps recent timestamped positions in a deque and reports the average velocity from the oldest
 * kept sample to the newest.
 */
#pragma once

#include <QPointF>
#include <deque>

// The velocity of a pointer, in logical pixels per second, over its last 100 ms of movement.
class VelocityTracker {
public:
    static constexpr qint64 kWindowMs = 100;

    void reset() { samples_.clear(); }
    void add(qint64 timestampMs, QPointF position) {
        samples_.push_back({timestampMs, position});
        // At least two samples always stay, even after a pause longer than the window. Example:
        // samples at 0, 50 and 180 ms leave those at 50 and 180.
        while (samples_.size() > 2 && timestampMs - samples_.front().time > kWindowMs) {
            samples_.pop_front();
        }
    }
    QPointF velocity() const {
        if (samples_.size() < 2) {
            return {};
        }
        const Sample& first = samples_.front();
        const Sample& last = samples_.back();
        const qint64 elapsed = last.time - first.time;
        // A pair left over from a pause, such as 50 and 180 ms, reports no velocity; equal or
        // backward timestamps give zero too.
        if (elapsed <= 0 || elapsed > kWindowMs) {
            return {};
        }
        return (last.position - first.position) * (1000.0 / double(elapsed));
    }

private:
    struct Sample {
        qint64 time;
        QPointF position;
    };
    std::deque<Sample> samples_;
};
