/*
 * Recognises one pointer's gestures and sends them through the sink. press arms a possible tap or
 * double tap and the long-press timer. move feeds the velocity tracker and, once the pointer
 * passes the slop, turns the press into a single drag whose updates are throttled. release ends
 * the drag, or sends the long-press end, the double tap or the tap. The flags set in press carry
 * state between these calls, so press must come before move and release, and cancel clears a press
 * without sending a tap.
 */
#include "controls/gestures/pointer_gestures.h"

#include <QLineF>
#include <cmath>

#include "controls/core/event_data.h"

PointerGestures::PointerGestures(GestureSink sink) : sink_(std::move(sink)) {
    // Single shot, so each press fires at most one long press. press starts the timer, and move,
    // the drag start, release and cancel stop it.
    longPressTimer_.setSingleShot(true);
    longPressTimer_.setInterval(kLongPressMs);
    QObject::connect(&longPressTimer_, &QTimer::timeout, [this] { onLongPress(); });
}

bool PointerGestures::isWanted() const {
    return settings_.wantsAny({"tap", "tap_down", "tap_up", "secondary_tap", "secondary_tap_down",
                               "secondary_tap_up", "long_press_start", "long_press_end",
                               "secondary_long_press_start", "secondary_long_press_end",
                               "double_tap", "double_tap_down"}) ||
           wantsAxis(Drag::horizontal) || wantsAxis(Drag::vertical) || wantsAxis(Drag::pan) ||
           wantsAxis(Drag::scale);
}

bool PointerGestures::wantsAxis(Drag drag) const {
    switch (drag) {
        case Drag::horizontal:
            return settings_.wantsAny(
                {"horizontal_drag_start", "horizontal_drag_update", "horizontal_drag_end"});
        case Drag::vertical:
            return settings_.wantsAny(
                {"vertical_drag_start", "vertical_drag_update", "vertical_drag_end"});
        case Drag::pan:
            return settings_.wantsAny({"pan_start", "pan_update", "pan_end"});
        case Drag::scale:
            return settings_.wantsAny({"scale_start", "scale_update", "scale_end"});
        case Drag::none:
            return false;
    }
    return false;
}

// Adds "secondary_" for a right-button press, so "tap_down" becomes "secondary_tap_down". Used for
// taps and long presses only, not for drags or double taps.
QString PointerGestures::prefix(const char* event) const {
    return secondary_ ? QStringLiteral("secondary_") + QLatin1String(event)
                      : QString::fromLatin1(event);
}

void PointerGestures::send(const char* event, const QString& data) {
    sink_(QString::fromLatin1(event), data);
}

void PointerGestures::press(Qt::MouseButton button, const PointerSample& sample) {
    // Ignores a second press while one is tracked, any button other than left and right, and any
    // device kind the settings do not allow.
    if (tracking_ || (button != Qt::LeftButton && button != Qt::RightButton) ||
        !settings_.allows(sample.kind)) {
        return;
    }
    tracking_ = true;
    secondary_ = button == Qt::RightButton;
    tapAlive_ = true;
    longPressed_ = false;
    drag_ = Drag::none;
    start_ = sample;
    last_ = sample;
    // The velocity tracker restarts here, so the release velocity covers only this press's path.
    velocity_.reset();
    velocity_.add(sample.timestamp, sample.global);
    const QString tapDownData = tapDownEventData(sample.kind, sample.local, sample.global);
    // A press counts as the second of a double tap only when it is primary, a double tap event is
    // wanted, and it follows a primary tap up within 300 ms and 100 pixels. A tap up at 1000
    // followed by a press at 1250, twenty pixels away, qualifies; a press at 1350 does not.
    secondTap_ = !secondary_ && lastTapUp_ && (wants("double_tap") || wants("double_tap_down")) &&
                 sample.timestamp - lastTapUp_->timestamp <= kDoubleTapMs &&
                 QLineF(lastTapUp_->local, sample.local).length() <= kDoubleTapSlop;
    if (secondTap_) {
        // Clearing the last tap makes a third quick press start a fresh tap rather than another
        // double tap.
        lastTapUp_.reset();
        if (wants("double_tap_down")) {
            sink_(QStringLiteral("double_tap_down"), tapDownData);
        }
    } else if (settings_.wants(prefix("tap_down"))) {
        sink_(prefix("tap_down"), tapDownData);
    }
    // The timer runs only when a long-press event is wanted, so otherwise a pointer held still
    // stays a tap however long it is held.
    if (settings_.wants(prefix("long_press_start")) || settings_.wants(prefix("long_press_end"))) {
        longPressTimer_.start();
    }
}

void PointerGestures::onLongPress() {
    // Ignores a timeout that arrives after the release or after a drag has started.
    if (!tracking_ || drag_ != Drag::none) {
        return;
    }
    // From here the press can only end as a long press: tapAlive_ blocks the tap, and longPressed_
    // keeps move from starting a drag.
    longPressed_ = true;
    tapAlive_ = false;
    if (settings_.wants(prefix("long_press_start"))) {
        // Reports the last moved position, since the pointer may have drifted within the slop
        // since the press.
        sink_(prefix("long_press_start"), tapEventData(last_.local, last_.global));
    }
}

void PointerGestures::move(const PointerSample& sample) {
    if (!tracking_) {
        return;
    }
    velocity_.add(sample.timestamp, sample.global);
    // Only a primary press that has not become a long press can turn into a drag, so a
    // right-button press never drags.
    if (drag_ == Drag::none && !longPressed_ && !secondary_) {
        maybeStartDrag(sample);
    }
    if (drag_ != Drag::none) {
        updateDrag(sample);
    } else if (QLineF(start_.local, sample.local).length() > kTouchSlop) {
        // Too far for a tap or a long press.
        tapAlive_ = false;
        longPressTimer_.stop();
    }
    // last_ is updated after the drag update, so updateDrag measures its axis step from the
    // previous sample.
    last_ = sample;
}

void PointerGestures::maybeStartDrag(const PointerSample& sample) {
    // The mouse uses a slop of 2 pixels. Every other kind, an unknown one included, uses 18.
    const double slop = sample.kind == QLatin1String("mouse") ? kMouseSlop : kTouchSlop;
    const QPointF moved = sample.local - start_.local;
    const double across = std::abs(moved.x());
    const double down = std::abs(moved.y());
    // Horizontal wins ties, and wins any move past the slop when vertical is not wanted. With both
    // axes wanted, a finger moved by (20, 20) starts horizontal and one moved by (10, 20) starts
    // vertical. Pan and scale need only the total distance past the slop, and pan is chosen when
    // both are wanted. With no axis wanted, no drag starts.
    if (wantsAxis(Drag::horizontal) && across > slop &&
        (across >= down || !wantsAxis(Drag::vertical))) {
        startDrag(Drag::horizontal);
    } else if (wantsAxis(Drag::vertical) && down > slop) {
        startDrag(Drag::vertical);
    } else if (std::hypot(moved.x(), moved.y()) > slop) {
        if (wantsAxis(Drag::pan)) {
            startDrag(Drag::pan);
        } else if (wantsAxis(Drag::scale)) {
            startDrag(Drag::scale);
        }
    }
}

void PointerGestures::startDrag(Drag drag) {
    drag_ = drag;
    tapAlive_ = false;
    longPressTimer_.stop();
    // The drag runs from where the pointer went down: the first update's delta covers the
    // slop, whether or not the start itself is reported.
    if (drag == Drag::scale) {
        // Seeds the scale tracker with the press point, not with the sample that crossed the slop.
        const ScaleSample sample = scale_.start({{start_.local, start_.global}});
        if (wants("scale_start")) {
            send("scale_start", scaleStartData(sample));
        }
        return;
    }
    const char* startEvent = drag == Drag::horizontal ? "horizontal_drag_start"
                             : drag == Drag::vertical ? "vertical_drag_start"
                                                      : "pan_start";
    ThrottledPosition& tracker = drag == Drag::horizontal ? horizontal_
                                 : drag == Drag::vertical ? vertical_
                                                          : pan_;
    // Only the position restarts; the time of the last report stays. A drag that starts within the
    // interval of an earlier drag's last update therefore has its first updates held back.
    tracker.restartAt(start_.local);
    if (wants(startEvent)) {
        // The start event carries the press sample, not the one that crossed the slop.
        send(startEvent, dragStartData(start_));
    }
}

void PointerGestures::updateDrag(const PointerSample& sample) {
    if (drag_ == Drag::scale) {
        QPointF focalDelta;
        const ScaleSample scale = scale_.update({{sample.local, sample.global}}, &focalDelta);
        if (wants("scale_update")) {
            send("scale_update", scaleUpdateData(scale, focalDelta));
        }
        return;
    }
    const char* updateEvent = drag_ == Drag::horizontal ? "horizontal_drag_update"
                              : drag_ == Drag::vertical ? "vertical_drag_update"
                                                        : "pan_update";
    // When no update event is wanted, the throttle is never consulted and keeps its start
    // position.
    if (!wants(updateEvent)) {
        return;
    }
    ThrottledPosition& tracker = drag_ == Drag::horizontal ? horizontal_
                                 : drag_ == Drag::vertical ? vertical_
                                                           : pan_;
    const std::optional<QPointF> delta =
        tracker.pass(sample.timestamp, sample.local, settings_.dragIntervalMs);
    // delta spans everything since the last sent update, while the step below spans only the
    // distance from the previous sample. Samples at x 100, 105 (held back) and 112 send dx 12 but
    // pd 7.
    if (!delta) {
        return;
    }
    // The recogniser's own step along the axis, since its previous update.
    const QPointF step = sample.local - last_.local;
    const std::optional<double> along = drag_ == Drag::horizontal ? std::optional(step.x())
                                        : drag_ == Drag::vertical ? std::optional(step.y())
                                                                  : std::nullopt;
    send(updateEvent, dragUpdateData(*delta, along, sample));
}

void PointerGestures::endDrag(QPointF velocity) {
    const Drag drag = drag_;
    drag_ = Drag::none;
    if (drag == Drag::scale) {
        // The count is taken before scale_.end() is called, and it is reported with the end event.
        const int pointers = scale_.pointerCount();
        scale_.end();
        if (wants("scale_end")) {
            send("scale_end", scaleEndData(pointers, velocity));
        }
        return;
    }
    const char* endEvent = drag == Drag::horizontal ? "horizontal_drag_end"
                           : drag == Drag::vertical ? "vertical_drag_end"
                                                    : "pan_end";
    if (!wants(endEvent)) {
        return;
    }
    const std::optional<double> along = drag == Drag::horizontal ? std::optional(velocity.x())
                                        : drag == Drag::vertical ? std::optional(velocity.y())
                                                                 : std::nullopt;
    // An axis drag reports its velocity with the other component zeroed. A horizontal drag ending
    // at (300, -40) sends pv 300, vx 300 and vy 0; a pan sends pv null and both components.
    const QPointF both = drag == Drag::horizontal ? QPointF(velocity.x(), 0)
                         : drag == Drag::vertical ? QPointF(0, velocity.y())
                                                  : velocity;
    send(endEvent, dragEndData(along, both));
}

void PointerGestures::release(const PointerSample& sample) {
    if (!tracking_) {
        return;
    }
    // A release at a new position is first run as a move, so it can still start or update a drag,
    // or end the tap.
    if (sample.local != last_.local) {
        move(sample);
    }
    tracking_ = false;
    longPressTimer_.stop();
    const QPointF velocity = velocity_.velocity();
    if (drag_ != Drag::none) {
        endDrag(velocity);
        return;
    }
    // A long press ends the gesture: no tap follows, and long_press_end is sent only if it is
    // wanted.
    if (longPressed_) {
        if (settings_.wants(prefix("long_press_end"))) {
            sink_(prefix("long_press_end"), longPressEndData(sample, velocity));
        }
        return;
    }
    if (!tapAlive_) {
        return;
    }
    // The second press of a double tap ends with double_tap alone, and only if it stayed within
    // the slop. No tap_up or tap is sent, and lastTapUp_ stays cleared.
    if (secondTap_) {
        if (wants("double_tap")) {
            send("double_tap");
        }
        return;
    }
    if (settings_.wants(prefix("tap_up"))) {
        sink_(prefix("tap_up"), tapDownEventData(sample.kind, sample.local, sample.global));
    }
    if (settings_.wants(prefix("tap"))) {
        sink_(prefix("tap"), QString());
    }
    // Only a primary tap arms the next double tap.
    if (!secondary_) {
        lastTapUp_ = sample;
    }
}

void PointerGestures::cancel() {
    if (!tracking_) {
        return;
    }
    // lastTapUp_ and secondTap_ are left as they were, and a long press that had started gets no
    // end event.
    tracking_ = false;
    longPressTimer_.stop();
    if (drag_ != Drag::none) {
        endDrag({});
    }
}
