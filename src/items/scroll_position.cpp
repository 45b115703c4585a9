/*
 * Holds one scroll offset clamped between 0 and maxExtent, which is the content less the viewport.
 * Jumps, animations, wheel scrolls and drags go through begin, setPixels and finish, which send
 * start, update and end to the listeners. activity_ records which move is under way, and starting
 * a new one ends the old one first. Animations run on an ImplicitAnimator whose progress
 * interpolates between animateFrom_ and animateTarget_, and whose end calls finish.
 * applyDimensions and correctTo move the offset without a notification, though applyDimensions
 * still calls onPixels_.
 */
#include "items/scroll_position.h"

#include <algorithm>
#include <cmath>

ScrollPosition::ScrollPosition(AnimationClock* clock) : animator_(clock) {
    // An animation that runs out ends the activity and sends end.
    animator_.setOnEnd([this] { finish(); });
}

ScrollPosition::~ScrollPosition() {
    animator_.stop();
}

void ScrollPosition::applyDimensions(double viewport, double content) {
    hasDimensions_ = true;
    viewport_ = viewport;
    const double oldMax = maxExtent_;
    // Example: content 1200 in a 400 viewport gives 800; content shorter than the viewport gives
    // 0.
    maxExtent_ = std::max(0.0, content - viewport);
    // A glide to the end goes to the end as it is now: content measured on the way moves it.
    if (isAnimating() && animateTarget_ >= oldMax) {
        // Example: a glide to 800 aims at 1000 when the maximum grows to 1000; a target of 850
        // keeps its overshoot and becomes 1050; a maximum that shrinks to 600 makes the target
        // 600.
        animateTarget_ = std::max(animateTarget_ - oldMax + maxExtent_, maxExtent_);
    }
    // Content that shrank pulls the offset back without a notification: nobody scrolled.
    const double clamped = clamp(pixels_);
    if (clamped != pixels_) {
        pixels_ = clamped;
        if (onPixels_) {
            onPixels_();
        }
    }
}

void ScrollPosition::correctTo(double pixels) {
    const double corrected = clamp(pixels);
    // A glide keeps its course through the content that moved.
    if (isAnimating()) {
        // Both ends shift by the same amount, so the glide keeps its progress and only moves along
        // with the content.
        animateFrom_ += corrected - pixels_;
        animateTarget_ += corrected - pixels_;
    }
    pixels_ = corrected;
}

double ScrollPosition::clamp(double target) const {
    return std::clamp(target, minExtent(), maxExtent_);
}

void ScrollPosition::jumpTo(double target) {
    // An equal target still goes ahead while an animation runs, so the jump stops that animation.
    if (clamp(target) == pixels_ && activity_ != Activity::animating) {
        return;
    }
    begin(Activity::jumping);
    setPixels(target);
    finish();
}

void ScrollPosition::animateTo(double target, std::optional<ImplicitAnimationDetails> animation) {
    // A missing or zero-length animation becomes a jump.
    if (!animation || animation->duration.count() <= 0) {
        jumpTo(target);
        return;
    }
    if (clamp(target) == pixels_ && activity_ != Activity::animating) {
        return;
    }
    begin(Activity::animating);
    animateFrom_ = pixels_;
    animateTarget_ = target;
    animator_.setDetails(animation);
    // The target is clamped at every frame: the extent may change while the run goes on.
    animator_.run([this](double progress) {
        setPixels(animateFrom_ + (animateTarget_ - animateFrom_) * progress);
    });
}

double ScrollPosition::userScrollBy(double delta) {
    if (delta == 0) {
        return 0;
    }
    const double target = pixels_ + delta;
    // Example: at 780 with a maximum of 800, a delta of 50 aims at 830, moves to 800 and reports
    // 30 as over.
    const double overscroll = target - clamp(target);
    if (clamp(target) == pixels_) {
        // Nothing moves: only the edge is reported, and the wheel goes on to an outer view.
        notifyOverscroll(overscroll);
        return overscroll;
    }
    // A growing offset is reverse and a shrinking one forward; the direction is set before begin,
    // so user comes before start.
    setUserDirection(delta > 0 ? ScrollDirection::reverse : ScrollDirection::forward);
    begin(Activity::jumping);
    setPixels(target);
    if (overscroll != 0) {
        notifyOverscroll(overscroll);
    }
    finish();
    return overscroll;
}

void ScrollPosition::userAnimateTo(double target, ImplicitAnimationDetails animation) {
    if (clamp(target) == pixels_) {
        return;
    }
    setUserDirection(target > pixels_ ? ScrollDirection::reverse : ScrollDirection::forward);
    animateTo(target, animation);
}

void ScrollPosition::beginUserDrag() {
    begin(Activity::dragging);
}

void ScrollPosition::userDragTo(double target) {
    // Moves outside a drag begun with beginUserDrag are ignored.
    if (activity_ != Activity::dragging || clamp(target) == pixels_) {
        return;
    }
    setUserDirection(target > pixels_ ? ScrollDirection::reverse : ScrollDirection::forward);
    setPixels(target);
}

void ScrollPosition::endUserDrag() {
    if (activity_ == Activity::dragging) {
        finish();
    }
}

void ScrollPosition::begin(Activity activity) {
    // A move that starts while another runs ends that one first.
    if (activity_ != Activity::idle) {
        animator_.stop();
        // Set to idle before end goes out, so listeners hear it with no move under way.
        activity_ = Activity::idle;
        notify(made(ScrollNotificationKind::end));
    }
    activity_ = activity;
    notify(made(ScrollNotificationKind::start));
}

void ScrollPosition::finish() {
    if (activity_ == Activity::idle) {
        return;
    }
    activity_ = Activity::idle;
    notify(made(ScrollNotificationKind::end));
    // The direction returns to idle after end, sending user again when it was not already idle.
    setUserDirection(ScrollDirection::idle);
}

void ScrollPosition::setPixels(double target) {
    const double clamped = clamp(target);
    // A target that clamps to the current offset sends nothing.
    if (clamped == pixels_) {
        return;
    }
    const double delta = clamped - pixels_;
    pixels_ = clamped;
    if (onPixels_) {
        onPixels_();
    }
    ScrollNotification notification = made(ScrollNotificationKind::update);
    notification.delta = delta;
    notify(notification);
}

void ScrollPosition::setUserDirection(ScrollDirection direction) {
    if (direction == userDirection_) {
        return;
    }
    userDirection_ = direction;
    ScrollNotification notification = made(ScrollNotificationKind::user);
    notification.direction = direction;
    notify(notification);
}

ScrollNotification ScrollPosition::made(ScrollNotificationKind kind) const {
    ScrollNotification notification;
    notification.kind = kind;
    notification.metrics = metrics();
    return notification;
}

void ScrollPosition::notifyOverscroll(double overscroll) {
    // The wheel has no velocity of its own.
    ScrollNotification notification = made(ScrollNotificationKind::over);
    notification.overscroll = overscroll;
    notify(notification);
}

int ScrollPosition::addListener(Listener listener) {
    // Ids start at 1 and only grow, so the map's key order is the order of adding.
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void ScrollPosition::removeListener(int id) {
    listeners_.erase(id);
}

void ScrollPosition::notify(ScrollNotification notification) {
    // Ids only grow, so walking by key survives listeners that come and go meanwhile.
    int after = 0;
    for (auto it = listeners_.upper_bound(after); it != listeners_.end();
         it = listeners_.upper_bound(after)) {
        after = it->first;
        // Copied before the call, so the listener lives on even if it removes itself.
        const Listener listener = it->second;
        listener(notification);
    }
}

bool ScrollSubscription::follow(ScrollPosition* position) {
    // Following the same position again keeps the current listener id and adds nothing.
    if (position == position_) {
        return false;
    }
    if (position_ != nullptr) {
        position_->removeListener(id_);
    }
    position_ = position;
    if (position_ != nullptr) {
        id_ = position_->addListener(listener_);
    }
    return true;
}
