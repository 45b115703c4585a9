/*
 * Turns wheel events and navigation keys into moves of a ScrollPosition along one axis. Wheel
 * deltas scroll at once through userScrollBy, and the event is accepted only when the offset
 * changed. Keys compute a target clamped to the extent and glide there through userAnimateTo,
 * ignoring the event when nothing would move.
 */
#include "items/scroll_input.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "items/scroll_position.h"

double ScrollInput::wheelDelta(const QWheelEvent& event, Axis axis, bool reversed) {
    const bool pixels = !event.pixelDelta().isNull();
    QPointF delta = pixels ? QPointF(event.pixelDelta())
                           : QPointF(event.angleDelta()) / 120.0 * kPixelsPerNotch;
    // Shift moves the vertical turn onto the horizontal axis only when the wheel gives nothing
    // sideways.
    if (axis == Axis::Horizontal && delta.x() == 0 && event.modifiers() & Qt::ShiftModifier) {
        delta = {delta.y(), 0};
    }
    // The wheel turned down (a negative delta) moves the content up: the offset grows.
    const double along = axis == Axis::Vertical ? delta.y() : delta.x();
    return reversed ? along : -along;
}

void ScrollInput::wheel(ScrollPosition& position, QWheelEvent& event, Axis axis, bool reversed) {
    const double delta = wheelDelta(event, axis, reversed);
    const double before = position.pixels();
    if (delta != 0) {
        position.userScrollBy(delta);
    }
    // Comparing the offset before and after covers an edge, where the position clamps and nothing
    // moves.
    event.setAccepted(position.pixels() != before);
}

void ScrollInput::key(ScrollPosition& position, QKeyEvent& event, Axis axis, bool reversed) {
    const bool vertical = axis == Axis::Vertical;
    const double page = position.viewport() * kPageShare;
    // Towards the top or the left is towards the end of a reversed view. Pages, Home and End
    // follow the screen in a column (the top is Home), the reading order in a row.
    const double back = reversed ? kLinePixels : -kLinePixels;
    const bool flipped = vertical && reversed;
    std::optional<double> target;
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            // An arrow across the axis, such as Left in a column, sets no target and is ignored.
            if (vertical == (event.key() == Qt::Key_Up)) {
                target = position.pixels() + back;
            }
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (vertical == (event.key() == Qt::Key_Down)) {
                target = position.pixels() - back;
            }
            break;
        case Qt::Key_PageUp:
            target = position.pixels() + (flipped ? page : -page);
            break;
        case Qt::Key_PageDown:
            target = position.pixels() + (flipped ? -page : page);
            break;
        case Qt::Key_Home:
            target = flipped ? position.maxExtent() : position.minExtent();
            break;
        case Qt::Key_End:
            target = flipped ? position.minExtent() : position.maxExtent();
            break;
        default:
            break;
    }
    const double clamped =
        target ? std::clamp(*target, position.minExtent(), position.maxExtent()) : 0.0;
    if (!target || clamped == position.pixels()) {
        event.ignore();
        return;
    }
    position.userAnimateTo(clamped,
                           ImplicitAnimationDetails{std::chrono::milliseconds(kKeyScrollMs),
                                                    QEasingCurve(QEasingCurve::InOutQuad)});
    event.accept();
}
