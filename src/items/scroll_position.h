#pragma once

#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>

#include "animation/implicit_animator.h"

// What a scroll notification reports, in the order a scroll sends them: "user" when the user's
// direction changes, "start", "update" per move, "over" when a user scroll hits an edge, "end".
enum class ScrollNotificationKind { start, update, end, over, user };

// The direction the user scrolls in: "reverse" moves towards larger offsets (content goes up or
// left), "forward" towards smaller ones.
enum class ScrollDirection { idle, forward, reverse };

struct ScrollMetrics {
    double pixels = 0;
    double minExtent = 0;
    double maxExtent = 0;
    double viewport = 0;
    bool operator==(const ScrollMetrics&) const = default;
};

struct ScrollNotification {
    ScrollNotificationKind kind = ScrollNotificationKind::update;
    ScrollMetrics metrics;
    std::optional<double> delta;                        // "update": how far this move went
    double overscroll = 0;                              // "over": what could not be applied
    double velocity = 0;                                // "over"
    ScrollDirection direction = ScrollDirection::idle;  // "user"
};

// The controller of one scroll view: its offset within the extent that its viewport reports,
// the moves (jumps, animations, the user's scrolls and drags) and the notifications they send.
// A scroll view makes one for itself, or is handed one by the control that owns the content
// (a list), so that requests move the content itself.
class ScrollPosition {
public:
    using Listener = std::function<void(const ScrollNotification&)>;

    // Null: the shared frame clock.
    explicit ScrollPosition(AnimationClock* clock = nullptr);
    ~ScrollPosition();
    ScrollPosition(const ScrollPosition&) = delete;
    ScrollPosition& operator=(const ScrollPosition&) = delete;

    double pixels() const { return pixels_; }
    double minExtent() const { return 0; }
    double maxExtent() const { return maxExtent_; }
    double viewport() const { return viewport_; }
    ScrollMetrics metrics() const { return {pixels_, minExtent(), maxExtent_, viewport_}; }
    // Whether a scroll view has reported its dimensions since this was made.
    bool hasDimensions() const { return hasDimensions_; }

    // The viewport reports its size and its content's along the axis after each layout; the
    // offset stays within the new extent.
    void applyDimensions(double viewport, double content);

    // A view that measured its content anew keeps what shows where it was: it moves the offset
    // by what the content before it grew, clamped, without a notification, as nobody scrolled.
    // A glide under way moves with it.
    void correctTo(double pixels);

    // Programmatic moves: clamped to the extent; an equal target does nothing.
    void jumpTo(double target);
    // Jumps when `animation` is none or has no duration.
    void animateTo(double target, std::optional<ImplicitAnimationDetails> animation);
    bool isAnimating() const { return animator_.isRunning(); }

    // The user's moves: the wheel (a delta; what lies beyond an edge is reported as "over" and
    // returned, for an outer scroll view), keys and clicks (animated moves), and drags.
    double userScrollBy(double delta);
    void userAnimateTo(double target, ImplicitAnimationDetails animation);
    void beginUserDrag();
    void userDragTo(double target);
    void endUserDrag();
    bool isDragging() const { return activity_ == Activity::dragging; }

    // Listeners hear every notification, in the order they were added.
    int addListener(Listener listener);
    void removeListener(int id);
    // The one scroll view bound to this position places its content here.
    void setOnPixelsChanged(std::function<void()> onChanged) { onPixels_ = std::move(onChanged); }

private:
    enum class Activity { idle, jumping, animating, dragging };

    void begin(Activity activity);
    void finish();
    // Moves to `target` (clamped) and sends "update" when it moved.
    void setPixels(double target);
    void setUserDirection(ScrollDirection direction);
    ScrollNotification made(ScrollNotificationKind kind) const;
    void notify(ScrollNotification notification);
    void notifyOverscroll(double overscroll);
    double clamp(double target) const;

    double pixels_ = 0;
    double maxExtent_ = 0;
    double viewport_ = 0;
    bool hasDimensions_ = false;
    Activity activity_ = Activity::idle;
    ScrollDirection userDirection_ = ScrollDirection::idle;
    ImplicitAnimator animator_;
    double animateFrom_ = 0;
    double animateTarget_ = 0;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
    std::function<void()> onPixels_;
};

// One listener that follows a position which may change or go: `follow` moves it from the old
// position to the new one (none: it stops listening). Its owner calls follow(nullptr) before
// the position it follows can go.
class ScrollSubscription {
public:
    explicit ScrollSubscription(ScrollPosition::Listener listener)
        : listener_(std::move(listener)) {}
    ~ScrollSubscription() { follow(nullptr); }
    ScrollSubscription(const ScrollSubscription&) = delete;
    ScrollSubscription& operator=(const ScrollSubscription&) = delete;

    // Returns whether the position is another one now.
    bool follow(ScrollPosition* position);
    ScrollPosition* position() const { return position_; }

private:
    ScrollPosition::Listener listener_;
    ScrollPosition* position_ = nullptr;
    int id_ = 0;
};
