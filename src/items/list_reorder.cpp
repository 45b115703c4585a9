/*
 * Drags one list item along the list's axis between first_ and last_, and publishes its place to
 * the list as a ListLift. begin, moveTo, end and cancel drive a drag. place clamps the item into
 * the viewport and starts or stops ticking. While the item is pushed past a viewport edge, each
 * clock tick scrolls in proportion to how far over it is, then places the item again.
 */
#include "items/list_reorder.h"

#include <algorithm>
#include <cmath>

#include "items/virtual_list_item.h"

// Walks up the parents and returns the drag target of the nearest list that has one.
ReorderDragTarget* ReorderDragTarget::around(const QQuickItem* item) {
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (const auto* list = dynamic_cast<const VirtualListItem*>(at)) {
            if (list->dragTarget()) {
                return list->dragTarget();
            }
        }
    }
    return nullptr;
}

ListReorder::ListReorder(VirtualListItem& list, AnimationClock* clock)
    : list_(list), clock_(clock ? *clock : frameClock()) {}

ListReorder::~ListReorder() {
    // Unsubscribing here stops the clock from calling tick on a destroyed object.
    setTicking(false);
}

void ListReorder::setRange(int first, int last) {
    first_ = first;
    last_ = last;
}

double ListReorder::along(QPointF point) const {
    return list_.isVertical() ? point.y() : point.x();
}

bool ListReorder::begin(int index, QPointF point) {
    // Drags start only inside the set range, and only one at a time.
    if (index < first_ || index > last_ || isDragging()) {
        return false;
    }
    index_ = index;
    pointer_ = along(point);
    // The item keeps the place the pointer holds it by.
    grab_ = pointer_ - list_.itemLeading(index);
    place();
    return true;
}

void ListReorder::moveTo(QPointF point) {
    if (!isDragging()) {
        return;
    }
    pointer_ = along(point);
    place();
}

std::optional<ListReorder::Drop> ListReorder::end() {
    if (!isDragging()) {
        return std::nullopt;
    }
    setTicking(false);
    // The drop is taken before the lift is cleared, because liftGap is read from the list's
    // current lift.
    const Drop drop{index_, list_.liftGap()};
    index_ = -1;
    list_.setLift(std::nullopt);
    return drop;
}

void ListReorder::cancel() {
    if (!isDragging()) {
        return;
    }
    setTicking(false);
    index_ = -1;
    list_.setLift(std::nullopt);
}

double ListReorder::overEdge() const {
    const double leading = pointer_ - grab_;
    const double extent = list_.itemExtent(index_);
    const double room = list_.viewportExtent();
    // Negative before the start, capped at minus the extent.
    if (leading < 0) {
        return std::max(leading, -extent);
    }
    // Past the end: by no more than the item's extent, which caps the speed.
    return std::clamp(leading + extent - room, 0.0, extent);
}

void ListReorder::place() {
    const double extent = list_.itemExtent(index_);
    // Keeps the item fully inside the viewport. If the item is larger than the viewport, it sits
    // at 0.
    const double leading =
        std::clamp(pointer_ - grab_, 0.0, std::max(0.0, list_.viewportExtent() - extent));
    list_.setLift(ListLift{index_, leading, first_, last_});
    setTicking(overEdge() != 0);
}

void ListReorder::setTicking(bool ticking) {
    if (ticking == ticking_) {
        return;
    }
    ticking_ = ticking;
    if (ticking) {
        // Starting from now means the first tick's step counts only the time since ticking began.
        lastTick_ = clock_.nowMs();
        token_ = clock_.subscribe([this] { tick(); });
    } else {
        clock_.unsubscribe(token_);
    }
}

void ListReorder::tick() {
    const qint64 now = clock_.nowMs();
    const double seconds = double(now - lastTick_) / 1000.0;
    lastTick_ = now;
    const double over = overEdge();
    if (over == 0 || !isDragging()) {
        setTicking(false);
        return;
    }
    // Towards the start of the screen is back in the content, unless the list is reversed.
    const double step = over * speed_ * seconds * (list_.isReversed() ? -1 : 1);
    ScrollPosition& position = list_.position();
    // The offset stays within 0 and the list's maximum scroll offset.
    position.jumpTo(std::clamp(position.pixels() + step, 0.0, list_.maxScrollOffset()));
    // The content moved under the item: it may land elsewhere now.
    place();
}
