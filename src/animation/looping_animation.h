#pragma once

#include <QVariantAnimation>
#include <functional>

class QQuickItem;

// A phase running from 0 to 1 over and over, for an indicator's indeterminate look. It runs
// only while it is wanted and its item is visible in a window, so hidden or removed indicators
// cost nothing; Qt Quick drives it from the window's frame clock.
class LoopingAnimation {
public:
    LoopingAnimation(int cycleMs, std::function<void()> onFrame);
    LoopingAnimation(const LoopingAnimation&) = delete;
    LoopingAnimation& operator=(const LoopingAnimation&) = delete;

    // Starts or stops it by whether it is wanted and `item` can be seen; call when either
    // changes (from the item's itemChange for visibility and scene).
    void update(const QQuickItem& item, bool wanted);
    bool isRunning() const { return animation_.state() == QAbstractAnimation::Running; }
    double phase() const { return animation_.currentValue().toDouble(); }

private:
    QVariantAnimation animation_;
};
