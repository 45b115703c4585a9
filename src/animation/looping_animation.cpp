/*
 * Wraps a QVariantAnimation that loops from 0 to 1 over one cycle without end, calling the frame
 * callback on every value change. update starts or stops it by whether it is wanted and the item
 * is visible in a window.
 */
#include "animation/looping_animation.h"

#include <QQuickItem>

LoopingAnimation::LoopingAnimation(int cycleMs, std::function<void()> onFrame) {
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(cycleMs);
    animation_.setLoopCount(-1);
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, &animation_,
                     [onFrame = std::move(onFrame)] { onFrame(); });
}

void LoopingAnimation::update(const QQuickItem& item, bool wanted) {
    const bool run = wanted && item.isVisible() && item.window() != nullptr;
    if (run && !isRunning()) {
        animation_.start();
    } else if (!run && isRunning()) {
        animation_.stop();
    }
}
