#pragma once

#include <functional>

// Counts the fingers that go down together: when as many as asked for are down, it reports
// true and starts counting again; a finger that lifts (or is cancelled) reports false and
// clears the count.
class MultiTouchGestureRecognizer {
public:
    void setMinNumberOfTouches(int touches) { minNumberOfTouches_ = touches; }
    void setOnMultiTap(std::function<void(bool)> onMultiTap) {
        onMultiTap_ = std::move(onMultiTap);
    }

    void addTouch() {
        ++touchCount_;
        if (touchCount_ == minNumberOfTouches_) {
            touchCount_ = 0;
            report(true);
        }
    }
    void onRemoveTouch() {
        touchCount_ = 0;
        report(false);
    }

private:
    void report(bool multi) {
        if (onMultiTap_) {
            onMultiTap_(multi);
        }
    }

    int touchCount_ = 0;
    int minNumberOfTouches_ = 0;
    std::function<void(bool)> onMultiTap_;
};
