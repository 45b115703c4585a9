#pragma once

#include <QTimer>
#include <QtGlobal>
#include <deque>
#include <functional>

#include "layout/layout_types.h"

class QWheelEvent;
class ScrollPosition;

// Touchpad flicks. A touchpad scroll that ends while moving fast goes on by itself and slows
// down, where the system does not send momentum of its own. The stream ends with its ScrollEnd
// phase, or, where the system sends no phases (X11), with a pause of 60 ms. Mouse wheels and the
// system's own momentum scroll as they come.
class WheelFling {
public:
    // Slower streams stop where they are, in pixels per second.
    static constexpr double kMinVelocity = 400;
    // How fast a flick slows down: its velocity falls by e every 1 / kFriction seconds, so it
    // travels velocity / kFriction pixels.
    static constexpr double kFriction = 4;

    // The position the owner scrolls now (a view may be handed another one).
    explicit WheelFling(std::function<ScrollPosition*()> position);

    // Scrolls by the event (the shared wheel step) and follows the stream's speed.
    void wheel(QWheelEvent& event, Axis axis, bool reversed);

private:
    struct Sample {
        qint64 ms;
        double delta;
    };

    void fling();

    std::function<ScrollPosition*()> position_;
    std::deque<Sample> samples_;
    QTimer pause_;
};
