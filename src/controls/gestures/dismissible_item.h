#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "animation/implicit_animator.h"
#include "controls/gestures/dismiss_settings.h"
#include "controls/gestures/velocity_tracker.h"
#include "controls/gestures/mouse_watching_item.h"
#include "items/layout_item.h"
#include "layout/constrained_box.h"

class QMouseEvent;

// A swipe of a dismissible: where it goes, how far (0..1 of the content's extent), and whether
// it is past its threshold now and was at the last report.
struct DismissProgress {
    DismissDirection direction = DismissDirection::startToEnd;
    double progress = 0;
    bool reached = false;
    bool previousReached = false;
};

struct DismissCallbacks {
    std::function<void(const DismissProgress&)> onUpdate;
    // The content was swiped away: `decide(true)` dismisses it, `decide(false)` brings it back.
    // `decide` may be called later; it does nothing once the item is gone.
    std::function<void(DismissDirection, std::function<void(bool)> decide)> onSwipedAway;
    // The dismissed space starts to collapse.
    std::function<void()> onResize;
    // The space has collapsed.
    std::function<void(DismissDirection)> onDismissed;
};

// Content that the user swipes away along the allowed directions, over the background that
// shows where it was (the secondary one for the end-to-start and upward swipes, when given).
// Let go past the direction's threshold, or flung, the content slides out and the owner is
// asked; a yes collapses the item to nothing along the swipe's cross axis, a no slides the
// content back. The drag takes the pointer once it moves past the slop, so a button in the
// content still gets its clicks.
class DismissibleItem final : public MouseWatchingItem<LayoutBox> {
public:
    static constexpr double kSlop = 4;
    // Logical pixels per second: a faster swipe along the axis dismisses whatever its length.
    static constexpr double kFlingVelocity = 700;

    DismissibleItem();
    ~DismissibleItem() override;

    void setSettings(const DismissSettings& settings, DismissCallbacks callbacks);
    ItemNode contentBox() const;
    ItemNode backgroundBox() const;
    ItemNode secondaryBackgroundBox() const;
    void setHasSecondaryBackground(bool has);

    // Signed share of the extent the content is moved by (positive: to the end, or down).
    double movement() const { return move_->value(); }
    // 0 while shown, 1 once collapsed.
    double collapse() const { return resize_->value(); }
    bool isDismissed() const { return dismissed_; }

protected:
    QSizeF performLayout(const BoxConstraints& constraints) override;
    void mouseUngrabEvent() override;

private:
    enum class Phase { idle, dragging, settling, asking, collapsing, dismissed };

    bool onMouse(const QMouseEvent& event) override;
    double along(QPointF point) const;
    double extent() const;
    // The direction of a movement's sign along the axis.
    DismissDirection directionOf(double movement) const;
    bool allowsMovement(double movement) const;
    void dragBy(double pixels);
    void release(double velocity);
    void settleTo(double target);
    void settled();
    void decide(bool dismiss);
    void collapsed();
    void applyMovement();
    void report();

    DismissSettings settings_;
    DismissCallbacks callbacks_;
    std::unique_ptr<LayoutItem<ConstrainedBox>> background_;
    std::unique_ptr<LayoutItem<ConstrainedBox>> secondary_;
    std::unique_ptr<LayoutItem<ConstrainedBox>> content_;
    bool hasSecondary_ = false;
    std::unique_ptr<AnimatedValue<double>> move_;
    std::unique_ptr<AnimatedValue<double>> resize_;
    Phase phase_ = Phase::idle;
    bool dismissed_ = false;
    std::optional<QPointF> press_;
    double lastAlong_ = 0;
    VelocityTracker velocity_;
    bool reached_ = false;
    // Asked answers die with the item.
    std::shared_ptr<DismissibleItem*> alive_;
};
