#include "items/scroll_viewport_item.h"

#include <QWheelEvent>
#include <algorithm>

namespace {

// Pixels per wheel notch (120 units of angle delta) when the device gives no pixel delta.
constexpr double kPixelsPerNotch = 48;

}  // namespace

ScrollViewportItem::ScrollViewportItem(QQuickItem* parent) : LayoutItem<LayoutBox>(parent) {
    setClip(true);
    setAcceptedMouseButtons(Qt::NoButton);
    setFiltersChildMouseEvents(false);
}

double ScrollViewportItem::maxScrollOffset() const {
    const LayoutBox* child = firstChild();
    return child ? std::max(0.0, child->size().height() - LayoutBox::size().height()) : 0.0;
}

void ScrollViewportItem::scrollTo(double offset) {
    const double clamped = std::clamp(offset, 0.0, maxScrollOffset());
    if (clamped == offset_) {
        return;
    }
    offset_ = clamped;
    placeChild();
    if (onScrolled_) {
        onScrolled_(offset_);
    }
}

QSizeF ScrollViewportItem::performLayout(const BoxConstraints& constraints) {
    LayoutBox* child = firstChild();
    if (child == nullptr) {
        return constraints.constrain({0, 0});
    }
    BoxConstraints childConstraints = constraints;
    childConstraints.minHeight = 0;
    childConstraints.maxHeight = kUnbounded;
    childConstraints.minWidth = constraints.maxWidth == kUnbounded ? 0 : constraints.maxWidth;
    const QSizeF childSize = child->layout(childConstraints);
    const QSizeF own = constraints.constrain(childSize);
    // The child may have shrunk: keep the offset within the new extent.
    offset_ = std::clamp(offset_, 0.0, std::max(0.0, childSize.height() - own.height()));
    child->setOffset({0, -offset_});
    return own;
}

void ScrollViewportItem::placeChild() {
    if (LayoutBox* child = firstChild()) {
        child->setOffset({0, -offset_});
    }
}

double ScrollViewportItem::computeMinIntrinsicWidth(double) const {
    const LayoutBox* child = firstChild();
    return child ? child->minIntrinsicWidth(kUnbounded) : 0;
}

double ScrollViewportItem::computeMaxIntrinsicWidth(double) const {
    const LayoutBox* child = firstChild();
    return child ? child->maxIntrinsicWidth(kUnbounded) : 0;
}

void ScrollViewportItem::wheelEvent(QWheelEvent* event) {
    const double delta = !event->pixelDelta().isNull()
                             ? event->pixelDelta().y()
                             : event->angleDelta().y() / 120.0 * kPixelsPerNotch;
    const double before = offset_;
    scrollTo(offset_ - delta);
    // At an edge the wheel goes on to an outer scrollable.
    event->setAccepted(offset_ != before);
}
