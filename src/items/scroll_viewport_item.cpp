/*
 * Scrolls one child along one axis: performLayout lays the child out with no limit along the axis,
 * hands the viewport's and the child's lengths to the ScrollPosition, and placeChild moves the
 * child by the position's pixel offset. bindPosition makes every pixel change on the position call
 * placeChild, so scrolling never needs a new layout. Tasks queued by afterLayout or by follow-end
 * run on a zero-delay timer posted at the end of performLayout, after the whole layout pass.
 * ensureVisible walks up from an item and asks every ScrollRevealer above it to animate towards
 * that item.
 */
#include "items/scroll_viewport_item.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "items/scroll_input.h"
#include "items/scroll_position.h"

namespace {

double alongAxis(Axis axis, QPointF point) {
    return axis == Axis::Vertical ? point.y() : point.x();
}

}  // namespace

// The fling reads position_ through this lambda on each use, so it keeps working after setPosition
// swaps in another position.
ScrollViewportItem::ScrollViewportItem(QQuickItem* parent)
    : LayoutItem<LayoutBox>(parent),
      ownPosition_(std::make_unique<ScrollPosition>()),
      fling_([this] { return position_; }) {
    setClip(true);
    // A click on the content gives the view the keys; the click itself goes on.
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(false);
    // The view starts on its own position; bindPosition must follow so that offset changes move
    // the child.
    position_ = ownPosition_.get();
    bindPosition();
}

// A position passed to setPosition can outlive this view, so its callback, which captures this, is
// cleared here.
ScrollViewportItem::~ScrollViewportItem() {
    if (scrollbar_) {
        scrollbar_->setPosition(nullptr);
    }
    position_->setOnPixelsChanged({});
}

void ScrollViewportItem::setAxis(Axis axis) {
    if (axis == axis_) {
        return;
    }
    axis_ = axis;
    if (scrollbar_) {
        scrollbar_->setAxis(axis_, rightToLeft_);
    }
    // The child's constraints depend on the axis, so the child needs a new layout.
    markNeedsLayout();
}

void ScrollViewportItem::setRightToLeft(bool rightToLeft) {
    if (rightToLeft == rightToLeft_) {
        return;
    }
    rightToLeft_ = rightToLeft;
    if (scrollbar_) {
        scrollbar_->setAxis(axis_, rightToLeft_);
    }
    // Right-to-left changes only where the child is placed, not its constraints, so placing it
    // again is enough.
    placeChild();
}

void ScrollViewportItem::setPosition(ScrollPosition* position) {
    ScrollPosition* wanted = position != nullptr ? position : ownPosition_.get();
    if (wanted == position_) {
        return;
    }
    // Unhooks the old position; otherwise its offset changes would keep moving this child.
    position_->setOnPixelsChanged({});
    position_ = wanted;
    bindPosition();
    if (scrollbar_) {
        scrollbar_->setPosition(position_);
    }
    // The new position gets its dimensions only from the next layout.
    markNeedsLayout();
}

void ScrollViewportItem::bindPosition() {
    position_->setOnPixelsChanged([this] { placeChild(); });
}

void ScrollViewportItem::setScrollbar(const std::optional<ScrollbarLook>& look) {
    showScrollbar(scrollbar_, this, position_, axis_, rightToLeft_, look);
}

void ScrollViewportItem::setFollowEnd(bool follow) {
    if (follow == followEnd_) {
        return;
    }
    followEnd_ = follow;
    // With no extent remembered, the next layout counts as an extent change and animates to the
    // end even if the extent is the same.
    followedExtent_.reset();
    if (followEnd_) {
        markNeedsLayout();
    }
}

void ScrollViewportItem::afterLayout(std::function<void()> task) {
    pending_.push_back(std::move(task));
    // A clean view lays out again at once (its child stays clean), so the task runs after the
    // layout that the current changes bring.
    markNeedsLayout();
}

// The list is swapped out first, so a task that calls afterLayout adds to a fresh list and posts a
// new run instead of growing the list being walked.
void ScrollViewportItem::runPending() {
    pendingPosted_ = false;
    std::vector<std::function<void()>> tasks;
    tasks.swap(pending_);
    for (const auto& task : tasks) {
        task();
    }
}

QSizeF ScrollViewportItem::performLayout(const BoxConstraints& constraints) {
    LayoutBox* child = firstChild();
    QSizeF own = constraints.constrain({0, 0});
    if (child != nullptr) {
        BoxConstraints childConstraints = constraints;
        if (axis_ == Axis::Vertical) {
            childConstraints.minHeight = 0;
            childConstraints.maxHeight = kUnbounded;
            // Across the axis the child fills the viewport's width when that is bounded. For
            // example, with a maximum width of 300 the child gets exactly 300; with an unbounded
            // width it gets 0 to unbounded.
            childConstraints.minWidth =
                constraints.maxWidth == kUnbounded ? 0 : constraints.maxWidth;
        } else {
            childConstraints.minWidth = 0;
            childConstraints.maxWidth = kUnbounded;
            childConstraints.minHeight =
                constraints.maxHeight == kUnbounded ? 0 : constraints.maxHeight;
        }
        const QSizeF childSize = child->layout(childConstraints);
        own = constraints.constrain(childSize);
        const bool vertical = axis_ == Axis::Vertical;
        // The viewport's own length along the axis and the child's full length go to the position.
        // For example, a 300×1200 child in a view limited to 400 high passes 400 and 1200.
        position_->applyDimensions(vertical ? own.height() : own.width(),
                                   vertical ? childSize.height() : childSize.width());
    } else {
        position_->applyDimensions(axis_ == Axis::Vertical ? own.height() : own.width(), 0);
    }
    // Placed after applyDimensions, which may change the offset.
    placeChild();
    // The extent is compared with the last one followed, so each change queues one animation, not
    // one per layout.
    if (followEnd_ && followedExtent_ != position_->maxExtent()) {
        followedExtent_ = position_->maxExtent();
        pending_.push_back([this] {
            position_->animateTo(position_->maxExtent(),
                                 ImplicitAnimationDetails{std::chrono::milliseconds(kFollowEndMs),
                                                          *parseCurve(QStringLiteral("ease"))});
        });
    }
    // After the whole pass: the tasks may look at other items of the tree.
    if (!pending_.empty() && !pendingPosted_) {
        // The flag keeps each batch to one posted timer; runPending clears it.
        pendingPosted_ = true;
        QTimer::singleShot(0, this, [this] { runPending(); });
    }
    return own;
}

void ScrollViewportItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    fitScrollbar(scrollbar_.get(), LayoutBox::size());
}

// Horizontal right-to-left: at offset 0 the child sits maxExtent to the left, and each pixel of
// offset moves it one pixel right, so at offset maxExtent its left end is at x 0.
void ScrollViewportItem::placeChild() {
    if (LayoutBox* child = firstChild()) {
        const double offset = position_->pixels();
        if (axis_ == Axis::Vertical) {
            child->setOffset({0, -offset});
        } else {
            child->setOffset({reversed() ? offset - position_->maxExtent() : -offset, 0});
        }
    }
}

double ScrollViewportItem::offsetToReveal(const QRectF& rect) const {
    // How far the rectangle's leading edge lies beyond the view's.
    const double beyond =
        reversed() ? LayoutBox::size().width() - rect.right() : alongAxis(axis_, rect.topLeft());
    // For example, at offset 100 a rectangle 50 below the top gives 150. In right-to-left with
    // width 300, a rectangle whose right edge is at 250 lies 50 beyond.
    const double start = beyond + position_->pixels();
    return std::clamp(start, position_->minExtent(), position_->maxExtent());
}

QPointF ScrollViewportItem::contentShift(double delta) const {
    // A growing offset moves the content up or left, but in right-to-left it moves the content
    // right.
    const double along = reversed() ? delta : -delta;
    return axis_ == Axis::Vertical ? QPointF(0, along) : QPointF(along, 0);
}

double ScrollViewportItem::computeMinIntrinsicWidth(double height) const {
    const LayoutBox* child = firstChild();
    // Along the scrolling axis the child is not limited by the view, so its width is asked for
    // with unbounded height only when the view scrolls vertically.
    return child ? child->minIntrinsicWidth(axis_ == Axis::Vertical ? kUnbounded : height) : 0;
}

double ScrollViewportItem::computeMaxIntrinsicWidth(double height) const {
    const LayoutBox* child = firstChild();
    return child ? child->maxIntrinsicWidth(axis_ == Axis::Vertical ? kUnbounded : height) : 0;
}

double ScrollViewportItem::computeMinIntrinsicHeight(double width) const {
    const LayoutBox* child = firstChild();
    return child ? child->minIntrinsicHeight(axis_ == Axis::Horizontal ? kUnbounded : width) : 0;
}

double ScrollViewportItem::computeMaxIntrinsicHeight(double width) const {
    const LayoutBox* child = firstChild();
    return child ? child->maxIntrinsicHeight(axis_ == Axis::Horizontal ? kUnbounded : width) : 0;
}

void ScrollViewportItem::wheelEvent(QWheelEvent* event) {
    fling_.wheel(*event, axis_, reversed());
}

void ScrollViewportItem::keyPressEvent(QKeyEvent* event) {
    ScrollInput::key(*position_, *event, axis_, reversed());
}

void ScrollViewportItem::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    event->ignore();
}

void ensureVisible(QQuickItem* item, std::optional<ImplicitAnimationDetails> animation) {
    if (item == nullptr) {
        return;
    }
    // How far the inner views are about to move the item, which the outer ones allow for.
    QPointF shift;
    for (QQuickItem* above = item->parentItem(); above != nullptr; above = above->parentItem()) {
        auto* view = dynamic_cast<ScrollRevealer*>(above);
        if (view == nullptr) {
            continue;
        }
        // The rectangle is mapped before any animation has moved the content, so the travel that
        // inner views have begun is added. For example, an inner view whose offset grows by 80
        // vertically adds (0, -80) for every view farther out.
        const QRectF rect = item->mapRectToItem(above, item->boundingRect()).translated(shift);
        ScrollPosition& position = view->scrollPosition();
        const double target = view->offsetToReveal(rect);
        // Reads the offset before animateTo, so the shift is the whole travel this view begins.
        shift += view->contentShift(target - position.pixels());
        position.animateTo(target, animation);
    }
}
