/*
 * Lays out and animates content that is swiped away by mouse. A press is remembered. A move past
 * the slop along the main axis starts a drag that grabs the pointer and sets move_ to a signed
 * share of the content's extent. Release slides the content out or back, by threshold or fling.
 * The end of the move animation leads to settled, which asks the owner; a yes runs resize_ to
 * shrink the cross-axis size, and its end calls collapsed. phase_ guards each step, so an
 * animation end or answer arriving out of order does nothing.
 */
#include "controls/gestures/dismissible_item.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <cmath>

namespace {

// Zero counts as positive: signOf(0) is 1.
double signOf(double value) {
    return value < 0 ? -1.0 : 1.0;
}

}  // namespace

DismissibleItem::DismissibleItem()
    : background_(std::make_unique<LayoutItem<ConstrainedBox>>()),
      secondary_(std::make_unique<LayoutItem<ConstrainedBox>>()),
      content_(std::make_unique<LayoutItem<ConstrainedBox>>()),
      alive_(std::make_shared<DismissibleItem*>(this)) {
    // The content is parented last, so it paints above both backgrounds, which share its place.
    for (LayoutItem<ConstrainedBox>* box : {background_.get(), secondary_.get(), content_.get()}) {
        box->setParentItem(this);
        insertChild(box);
    }
    background_->setVisible(false);
    secondary_->setVisible(false);
    // Each frame of move_ repositions the content. Each frame of resize_ asks for layout, because
    // the reported size depends on it.
    move_ = std::make_unique<AnimatedValue<double>>(0.0, [this](const double&) { applyMovement(); });
    resize_ = std::make_unique<AnimatedValue<double>>(0.0, [this](const double&) { markNeedsLayout(); });
    move_->animator().setOnEnd([this] { settled(); });
    resize_->animator().setOnEnd([this] { collapsed(); });
}

DismissibleItem::~DismissibleItem() = default;

// applyMovement reapplies the offset, since vertical() and crossAxisEndOffset may have changed
// with the settings.
void DismissibleItem::setSettings(const DismissSettings& settings, DismissCallbacks callbacks) {
    settings_ = settings;
    callbacks_ = std::move(callbacks);
    move_->animator().setDetails(
        ImplicitAnimationDetails{settings.duration, QEasingCurve(QEasingCurve::OutCubic)});
    resize_->animator().setDetails(
        ImplicitAnimationDetails{settings.resizeDuration, QEasingCurve(QEasingCurve::InOutCubic)});
    applyMovement();
}

ItemNode DismissibleItem::contentBox() const {
    return ItemNode::of(content_.get());
}

ItemNode DismissibleItem::backgroundBox() const {
    return ItemNode::of(background_.get());
}

ItemNode DismissibleItem::secondaryBackgroundBox() const {
    return ItemNode::of(secondary_.get());
}

void DismissibleItem::setHasSecondaryBackground(bool has) {
    hasSecondary_ = has;
    applyMovement();
}

// The content takes the incoming constraints. The backgrounds are sized exactly to it and sit at
// the origin, under it.
QSizeF DismissibleItem::performLayout(const BoxConstraints& constraints) {
    const QSizeF size = content_->layout(constraints);
    for (LayoutItem<ConstrainedBox>* box : {background_.get(), secondary_.get()}) {
        box->layout(BoxConstraints::tight(size));
        box->setOffset({0, 0});
    }
    applyMovement();
    // kept is the share of the cross-axis size still shown: with resize_ at 0.25 and a horizontal
    // item 100 high, the height becomes 75 before constraining.
    const double kept = 1.0 - std::clamp(resize_->value(), 0.0, 1.0);
    if (kept >= 1.0) {
        return size;
    }
    // The swipe's cross axis collapses.
    const QSizeF shrunk = settings_.vertical() ? QSizeF(size.width() * kept, size.height())
                                               : QSizeF(size.width(), size.height() * kept);
    return constraints.constrain(shrunk);
}

double DismissibleItem::along(QPointF point) const {
    return settings_.vertical() ? point.y() : point.x();
}

// The content's last laid-out size along the swipe axis.
double DismissibleItem::extent() const {
    return settings_.vertical() ? content_->LayoutBox::size().height() : content_->LayoutBox::size().width();
}

// Vertical: negative is up. Horizontal: zero or positive is rightward, which is startToEnd in
// left-to-right and endToStart in right-to-left; so -0.3 in right-to-left gives startToEnd.
DismissDirection DismissibleItem::directionOf(double movement) const {
    if (settings_.vertical()) {
        return movement < 0 ? DismissDirection::up : DismissDirection::down;
    }
    const bool towardsEnd = (movement >= 0) != settings_.rightToLeft;
    return towardsEnd ? DismissDirection::startToEnd : DismissDirection::endToStart;
}

// Zero is always allowed, so the content can come back to rest even when no direction is allowed.
bool DismissibleItem::allowsMovement(double movement) const {
    return movement == 0 || settings_.allows(directionOf(movement));
}

// The main-axis offset is movement times size, and the cross-axis offset is |movement| times
// crossAxisEndOffset times size. Example: a 200×50 content at movement -0.5 with
// crossAxisEndOffset 0.2 is offset by (-100, 5).
void DismissibleItem::applyMovement() {
    const double movement = move_->value();
    const QSizeF size = content_->LayoutBox::size();
    const double cross = std::abs(movement) * settings_.crossAxisEndOffset;
    content_->setOffset(settings_.vertical()
                            ? QPointF(cross * size.width(), movement * size.height())
                            : QPointF(movement * size.width(), cross * size.height()));
    // Backgrounds stay shown while collapsing and after dismissal.
    const bool moved = movement != 0 || phase_ == Phase::collapsing || dismissed_;
    const DismissDirection direction = directionOf(movement);
    const bool secondary = hasSecondary_ && (direction == DismissDirection::endToStart ||
                                             direction == DismissDirection::up);
    background_->setVisible(moved && !secondary);
    secondary_->setVisible(moved && secondary);
    setClip(moved);
}

// Losing the grab mid-drag releases with zero velocity, so the content settles by threshold alone.
void DismissibleItem::mouseUngrabEvent() {
    press_.reset();
    if (phase_ == Phase::dragging) {
        release(0);
    }
}

bool DismissibleItem::onMouse(const QMouseEvent& event) {
    const QPointF scene = event.scenePosition();
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            // The press is not consumed, so children of the content still get their clicks.
            if (event.button() == Qt::LeftButton && phase_ == Phase::idle) {
                press_ = scene;
            }
            return false;
        case QEvent::MouseMove: {
            if (phase_ == Phase::dragging) {
                velocity_.add(qint64(event.timestamp()), scene);
                dragBy(along(scene) - lastAlong_);
                lastAlong_ = along(scene);
                return true;
            }
            if (!press_ || phase_ != Phase::idle || !settings_.any() ||
                !(event.buttons() & Qt::LeftButton)) {
                return false;
            }
            const QPointF delta = scene - *press_;
            const double main = along(delta);
            const double cross = settings_.vertical() ? delta.x() : delta.y();
            // A drag starts only when the main-axis distance exceeds the slop and outweighs the
            // cross-axis distance. For a horizontal item, a delta of (5,3) starts a drag and (5,6)
            // does not. press_ is kept, so a later move can still start one.
            if (std::abs(main) <= kSlop || std::abs(main) <= std::abs(cross)) {
                return false;
            }
            phase_ = Phase::dragging;
            reached_ = false;
            velocity_.reset();
            velocity_.add(qint64(event.timestamp()), scene);
            // Starting from the press point makes the first step include the distance moved within
            // the slop.
            lastAlong_ = along(*press_);
            grabMouse();
            dragBy(along(scene) - lastAlong_);
            lastAlong_ = along(scene);
            return true;
        }
        case QEvent::MouseButtonRelease:
            press_.reset();
            if (phase_ == Phase::dragging && event.button() == Qt::LeftButton) {
                release(along(velocity_.velocity()));
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Pixels become a share of the extent: 50 px on content 200 wide adds 0.25, clamped to -1..1. A
// movement into a direction that is not allowed snaps to 0. Content with zero size ignores the
// drag.
void DismissibleItem::dragBy(double pixels) {
    const double size = extent();
    if (size <= 0) {
        return;
    }
    double movement = std::clamp(move_->value() + pixels / size, -1.0, 1.0);
    if (!allowsMovement(movement)) {
        movement = 0;
    }
    move_->jumpTo(movement);
    report();
}

void DismissibleItem::release(double velocity) {
    // Before letting go of the pointer: the ungrab must not release again.
    phase_ = Phase::idle;
    letGoOfMouse();
    const double movement = move_->value();
    if (movement == 0) {
        return;
    }
    // A fling needs a threshold below 1 and a velocity beyond kFlingVelocity with the movement's
    // sign. With threshold 0.4 and movement 0.3, a velocity of 900 goes to 1 and -900 goes back to
    // 0. A movement exactly at the threshold returns.
    const double threshold = settings_.threshold(directionOf(movement));
    const bool flung = threshold < 1.0 && std::abs(velocity) > kFlingVelocity &&
                       signOf(velocity) == signOf(movement);
    settleTo(flung || std::abs(movement) > threshold ? signOf(movement) : 0.0);
}

// When setTarget starts no animation, no end callback will come, so settled is called directly.
void DismissibleItem::settleTo(double target) {
    phase_ = Phase::settling;
    move_->setTarget(target);
    if (!move_->animator().isRunning()) {
        settled();
    }
}

// Reports the final position. Below full movement, the content came back and the drag ends; at ±1
// the owner is asked.
void DismissibleItem::settled() {
    if (phase_ != Phase::settling) {
        return;
    }
    report();
    const double movement = move_->value();
    if (std::abs(movement) < 1.0) {
        phase_ = Phase::idle;
        return;
    }
    phase_ = Phase::asking;
    if (!callbacks_.onSwipedAway) {
        decide(true);
        return;
    }
    callbacks_.onSwipedAway(directionOf(movement),
                            [alive = std::weak_ptr<DismissibleItem*>(alive_)](bool dismiss) {
                                if (const auto item = alive.lock()) {
                                    (*item)->decide(dismiss);
                                }
                            });
}

// Only the first answer in the asking phase counts. A no slides back through settleTo(0), which
// ends idle.
void DismissibleItem::decide(bool dismiss) {
    if (phase_ != Phase::asking) {
        return;
    }
    if (!dismiss) {
        settleTo(0.0);
        return;
    }
    // onResize fires before the collapse animation starts.
    phase_ = Phase::collapsing;
    if (callbacks_.onResize) {
        callbacks_.onResize();
    }
    resize_->setTarget(1.0);
    if (!resize_->animator().isRunning()) {
        collapsed();
    }
}

// The dismissal's direction comes from the final movement's sign.
void DismissibleItem::collapsed() {
    if (phase_ != Phase::collapsing) {
        return;
    }
    phase_ = Phase::dismissed;
    dismissed_ = true;
    applyMovement();
    if (callbacks_.onDismissed) {
        callbacks_.onDismissed(directionOf(move_->value()));
    }
}

// progress is |movement|, and reached means strictly past the direction's threshold.
// previousReached is the last report's value, reset to false when a drag starts.
void DismissibleItem::report() {
    const double movement = move_->value();
    const DismissDirection direction = directionOf(movement);
    const double progress = std::abs(movement);
    const bool reached = progress > settings_.threshold(direction);
    const DismissProgress update{direction, progress, reached, reached_};
    reached_ = reached;
    if (callbacks_.onUpdate) {
        callbacks_.onUpdate(update);
    }
}
