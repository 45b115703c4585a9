#include "items/scroll_viewport_item.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "items/scroll_position.h"

namespace {

// Pixels per wheel notch (120 units of angle delta) when the device gives no pixel delta.
constexpr double kPixelsPerNotch = 48;

double alongAxis(Axis axis, QPointF point) {
    return axis == Axis::Vertical ? point.y() : point.x();
}

}  // namespace

ScrollViewportItem::ScrollViewportItem(QQuickItem* parent)
    : LayoutItem<LayoutBox>(parent), ownPosition_(std::make_unique<ScrollPosition>()) {
    setClip(true);
    // A click on the content gives the view the keys; the click itself goes on.
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(false);
    position_ = ownPosition_.get();
    bindPosition();
}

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
    placeChild();
}

void ScrollViewportItem::setPosition(ScrollPosition* position) {
    ScrollPosition* wanted = position != nullptr ? position : ownPosition_.get();
    if (wanted == position_) {
        return;
    }
    position_->setOnPixelsChanged({});
    position_ = wanted;
    bindPosition();
    if (scrollbar_) {
        scrollbar_->setPosition(position_);
    }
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
        position_->applyDimensions(vertical ? own.height() : own.width(),
                                   vertical ? childSize.height() : childSize.width());
    } else {
        position_->applyDimensions(axis_ == Axis::Vertical ? own.height() : own.width(), 0);
    }
    placeChild();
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
        pendingPosted_ = true;
        QTimer::singleShot(0, this, [this] { runPending(); });
    }
    return own;
}

void ScrollViewportItem::applyGeometry() {
    LayoutItem<LayoutBox>::applyGeometry();
    fitScrollbar(scrollbar_.get(), LayoutBox::size());
}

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
    const double start = beyond + position_->pixels();
    return std::clamp(start, position_->minExtent(), position_->maxExtent());
}

QPointF ScrollViewportItem::contentShift(double delta) const {
    const double along = reversed() ? delta : -delta;
    return axis_ == Axis::Vertical ? QPointF(0, along) : QPointF(along, 0);
}

double ScrollViewportItem::computeMinIntrinsicWidth(double height) const {
    const LayoutBox* child = firstChild();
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
    const bool pixels = !event->pixelDelta().isNull();
    QPointF delta = pixels ? QPointF(event->pixelDelta())
                           : QPointF(event->angleDelta()) / 120.0 * kPixelsPerNotch;
    // Shift turns a plain wheel sideways.
    if (axis_ == Axis::Horizontal && delta.x() == 0 && event->modifiers() & Qt::ShiftModifier) {
        delta = {delta.y(), 0};
    }
    const double along = alongAxis(axis_, delta);
    const double before = position_->pixels();
    if (along != 0) {
        position_->userScrollBy(reversed() ? along : -along);
    }
    // At an edge the wheel goes on to an outer scroll view.
    event->setAccepted(position_->pixels() != before);
}

void ScrollViewportItem::keyPressEvent(QKeyEvent* event) {
    const bool vertical = axis_ == Axis::Vertical;
    const double page = position_->viewport() * kPageShare;
    // Towards the left is towards the end of a reversed view.
    const double leftward = reversed() ? kLinePixels : -kLinePixels;
    std::optional<double> target;
    switch (event->key()) {
        case Qt::Key_Up:
            target = vertical ? std::optional(position_->pixels() - kLinePixels) : std::nullopt;
            break;
        case Qt::Key_Down:
            target = vertical ? std::optional(position_->pixels() + kLinePixels) : std::nullopt;
            break;
        case Qt::Key_Left:
            target = vertical ? std::nullopt : std::optional(position_->pixels() + leftward);
            break;
        case Qt::Key_Right:
            target = vertical ? std::nullopt : std::optional(position_->pixels() - leftward);
            break;
        case Qt::Key_PageUp:
            target = position_->pixels() - page;
            break;
        case Qt::Key_PageDown:
            target = position_->pixels() + page;
            break;
        case Qt::Key_Home:
            target = position_->minExtent();
            break;
        case Qt::Key_End:
            target = position_->maxExtent();
            break;
        default:
            break;
    }
    const double clamped =
        target ? std::clamp(*target, position_->minExtent(), position_->maxExtent()) : 0.0;
    if (!target || clamped == position_->pixels()) {
        event->ignore();
        return;
    }
    position_->userAnimateTo(clamped,
                             ImplicitAnimationDetails{std::chrono::milliseconds(kKeyScrollMs),
                                                      QEasingCurve(QEasingCurve::InOutQuad)});
    event->accept();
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
        const QRectF rect = item->mapRectToItem(above, item->boundingRect()).translated(shift);
        ScrollPosition& position = view->scrollPosition();
        const double target = view->offsetToReveal(rect);
        shift += view->contentShift(target - position.pixels());
        position.animateTo(target, animation);
    }
}
